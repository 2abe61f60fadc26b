# Running the libFuzzer targets (preset fuzz), shared by scripts/fuzz and scripts/test.
# Sourced after setup.sh, not run.

fuzz_targets=(settings_text grid_codec script command_line sudoku_keys magic_square_entry)

# build_fuzz_targets: configures the fuzz preset (clang 14) and builds every target.
build_fuzz_targets() {
  local names=()
  local target
  for target in "${fuzz_targets[@]}"; do names+=("fuzz_$target"); done
  configure_and_build fuzz "${names[@]}"
}

# fuzz_one TARGET SECONDS: fuzzes from the seed corpus; new inputs go to a scratch folder,
# findings to build/fuzz/findings/. Prints one line of figures; non-zero on a finding.
fuzz_one() {
  local target="$1" seconds="$2"
  local binary="$repo_root/build/fuzz/fuzz/fuzz_$target"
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
  local failed=0 running=0 target
  for target in "${fuzz_targets[@]}"; do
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
