# Running the libFuzzer targets (built in the sanitize preset's tree), shared by scripts/fuzz
# and scripts/test.
# Sourced after setup.sh, not run.

# The targets are those fuzz/CMakeLists.txt lists, which it writes to targets.txt.
fuzz_bin="$repo_root/build/sanitize/fuzz"

# build_fuzz_targets: configures the sanitize preset (clang 14) and builds every target.
build_fuzz_targets() {
  configure_and_build sanitize tapgrid_fuzz_targets
}

# fuzz_target_names: one name a line, as the last configure wrote them.
fuzz_target_names() {
  [ -f "$fuzz_bin/targets.txt" ] && grep -v '^$' "$fuzz_bin/targets.txt"
}

# fuzz_one TARGET SECONDS: fuzzes from the seed corpus; new inputs go to a scratch folder,
# findings to build/fuzz/findings/. Prints one line of figures; non-zero on a finding.
fuzz_one() {
  local target="$1" seconds="$2"
  local binary="$fuzz_bin/fuzz_$target"
  local findings="$repo_root/build/fuzz/findings"
  local scratch log status
  scratch="$(mktemp -d)"
  log="$scratch.log"
  mkdir -p "$findings"
  status=0
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$target-" "$scratch" "$repo_root/fuzz/corpus/$target" \
    >"$log" 2>&1 || status=$?
  awk -v target="$target" -v seconds="$seconds" -v status="$status" '
    / cov: / { for (i = 1; i < NF; ++i) { if ($i == "cov:") cov = $(i + 1); if ($i == "ft:") ft = $(i + 1) } }
    /stat::number_of_executed_units/ { runs = $2 }
    /stat::average_exec_per_sec/ { rate = $2 }
    END { printf "%-18s %6ss %12s runs %9s exec/s  cov %6s  ft %6s  %s\n", target, seconds,
          runs, rate, cov, ft, status == 0 ? "0 findings" : "FINDING (see build/fuzz/findings)" }' "$log"
  [ "$status" -eq 0 ] || tail -n 30 "$log" >&2
  rm -rf "$scratch" "$log"
  return "$status"
}

# fuzz_all SECONDS [PARALLEL]: every target, up to PARALLEL at a time; non-zero on a finding.
fuzz_all() {
  local seconds="$1" parallel="${2:-1}"
  local failed=0 running=0 target targets
  mapfile -t targets < <(fuzz_target_names)
  if [ "${#targets[@]}" -eq 0 ]; then
    echo "fuzz: no targets listed in $fuzz_bin/targets.txt" >&2
    return 1
  fi
  for target in "${targets[@]}"; do
    fuzz_one "$target" "$seconds" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
  done
  while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
  done
  return "$failed"
}
