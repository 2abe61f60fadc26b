# Shared set-up of scripts/play, scripts/test and .ci/run: Debian packages, configure, build.
# Sourced, not run. Progress goes to stderr, one line a step; what apt, dpkg, CMake and the
# compilers print goes to logs in build/log/, shown whole when their step fails.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
log_dir="$repo_root/build/log"

# Everything the build, the tests and the desktop program need from Debian.
tapgrid_packages=(
  cmake g++ make pkg-config zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libgtest-dev libbenchmark-dev
  clang-14 libc++-14-dev libc++abi-14-dev libclang-rt-14-dev
  xvfb xauth desktop-file-utils appstream time
  # The Debian package: CPack reads the program's libraries with `file` and dpkg-dev; its
  # test renders the manual page with groff.
  dpkg-dev help2man file groff-base
)

# What the browser build adds: the WebAssembly toolchain (it brings Node.js), the font
# subsetter (WOFF2 needs brotli) and a browser to test in.
tapgrid_web_packages=(emscripten fonttools python3-brotli chromium)

# scripts/package checks the .deb with lintian; scripts/bench times the peer collection.
tapgrid_package_packages=(lintian)
tapgrid_bench_packages=(sgt-puzzles)

# What the browser tests add: iproute2 brings up the loopback interface of the network
# namespace they run in. npm comes from Debian unless the machine has one (browser_test_packages).
tapgrid_browser_test_packages=(iproute2)

# The oldest Node.js the browser tests run on: Debian 12's.
tapgrid_node_major=18

say() {
  printf 'tapgrid: %s\n' "$*" >&2
}

# "1 min 05 s" or "42 s", for a number of seconds.
duration() {
  local seconds="$1"
  if [ "$seconds" -ge 60 ]; then
    printf '%d min %02d s' $((seconds / 60)) $((seconds % 60))
  else
    printf '%d s' "$seconds"
  fi
}

# show_progress TEXT: on a terminal one status line rewritten in place; in a log (CI) a line
# every 30 s, enough to show life without flooding it.
progress_printed_at=-1000
show_progress() {
  [ -n "$1" ] || return 0
  if [ -t 2 ]; then
    printf '\r\033[K  %s' "$1" >&2
  elif [ $((SECONDS - progress_printed_at)) -ge 30 ]; then
    progress_printed_at=$SECONDS
    printf '  %s\n' "$1" >&2
  fi
}

end_progress() {
  if [ -t 2 ]; then printf '\r\033[K' >&2; fi
  progress_printed_at=-1000
}

# run_quietly LOG PROGRESS COMMAND…: runs COMMAND with its output appended to LOG; every
# second the function PROGRESS (may be empty) gets LOG's new lines and answers a status.
# Returns COMMAND's status.
log_start_line=0
run_quietly() {
  local log="$1" progress="$2"
  shift 2
  mkdir -p "$(dirname "$log")"
  touch "$log"
  log_start_line="$(wc -l <"$log")"
  "$@" >>"$log" 2>&1 &
  local pid=$! status=0 tick=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.25
    tick=$((tick + 1))
    if [ -n "$progress" ] && [ $((tick % 4)) -eq 0 ]; then
      show_progress "$(tail -n +$((log_start_line + 1)) "$log" | "$progress")"
    fi
  done
  wait "$pid" || status=$?
  end_progress
  return "$status"
}

# run_logged LOG PROGRESS COMMAND…: run_quietly, printing LOG whole when COMMAND fails.
run_logged() {
  local log="$1" status=0
  run_quietly "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    say "failed (status $status): ${*:3}"
    say "its output (kept in ${log#"$repo_root/"}):"
    cat "$log" >&2
  fi
  return "$status"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    say "need root to install packages (no sudo found): $*"
    return 1
  fi
}

# Asks for the sudo password (if any) before the quiet steps, where its prompt would hide.
ensure_root_access() {
  [ "$(id -u)" -eq 0 ] || ! command -v sudo >/dev/null 2>&1 || sudo -v
}

apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get "$@"
}

# Progress of apt-get --download-only, from its "Get:N … [12.3 kB]" lines.
apt_download_progress() {
  awk -v total="$apt_download_total" -v total_bytes="$apt_download_bytes" '
    /^Get:/ && match($0, /\[[0-9.,]+ [kMG]?B\]$/) {
      split(substr($0, RSTART + 1, RLENGTH - 2), size, " ")
      gsub(",", "", size[1])
      factor = size[2] == "kB" ? 1e3 : size[2] == "MB" ? 1e6 : size[2] == "GB" ? 1e9 : 1
      bytes += size[1] * factor
      ++files
    }
    END { printf "downloading: %d of %d packages, %.0f of %.0f MB\n", files, total,
          bytes / 1e6, total_bytes / 1e6 }'
}

# Progress of dpkg, from its "Unpacking" and "Setting up" lines.
apt_install_progress() {
  awk -v total="$apt_package_count" '
    /^Unpacking / { ++unpacked } /^Setting up / { ++set_up }
    END { printf "installing: %d of %d packages unpacked, %d set up\n", unpacked, total, set_up }'
}

# ensure_packages [PACKAGE…]: installs the ones missing (the desktop's list when none is named).
ensure_packages() {
  local wanted=("$@")
  [ "${#wanted[@]}" -eq 0 ] && wanted=("${tapgrid_packages[@]}")
  local missing=()
  local package
  for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  install_packages "${missing[@]}"
}

# install_packages PACKAGE…: one line saying how much is coming, then apt and dpkg quietly,
# their output in build/log/apt.log.
install_packages() {
  local log="$log_dir/apt.log" started=$SECONDS plan uris
  mkdir -p "$log_dir"
  : >"$log"
  ensure_root_access
  say "missing Debian packages: $*; reading the package lists"
  run_logged "$log" "" apt_get update || return 1
  plan="$(apt_get install --no-install-recommends --assume-no "$@" 2>&1 || true)"
  uris="$(apt_get install --no-install-recommends --print-uris -qq "$@" 2>/dev/null || true)"
  apt_package_count="$(sed -nE 's/^([0-9]+) upgraded, ([0-9]+) newly installed.*/\1 \2/p' <<<"$plan" |
    awk '{ print $1 + $2 }')"
  apt_download_total="$(grep -c "^'" <<<"$uris" || true)"
  apt_download_bytes="$(awk '/^'\''/ { sum += $3 } END { print sum + 0 }' <<<"$uris")"
  local disk
  disk="$(sed -nE 's/^After this operation, (.*) of additional disk space will be used\./\1/p' <<<"$plan")"
  local wait_note=""
  [ "${apt_package_count:-0}" -lt 50 ] || wait_note="; this takes a few minutes"
  say "installing ${apt_package_count:-the} Debian packages" \
    "($((apt_download_bytes / 1000000)) MB to download${disk:+, $disk on disk})$wait_note"
  run_logged "$log" apt_download_progress \
    apt_get install -y --no-install-recommends --download-only "$@" || return 1
  run_logged "$log" apt_install_progress apt_get install -y --no-install-recommends "$@" || return 1
  say "installed ${apt_package_count:-the} Debian packages in $(duration $((SECONDS - started)))" \
    "(log: build/log/apt.log)"
}

# node_is_new_enough: a node on PATH of at least the version the browser tests need.
node_is_new_enough() {
  command -v node >/dev/null 2>&1 &&
    node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= Number(process.argv[1]) ? 0 : 1)' \
      "$tapgrid_node_major" 2>/dev/null
}

# ensure_web_build_tools [PACKAGE…]: the browser build's packages (with those named, in the
# same install) and node: the machine's when it is new enough, else Debian's. No npm.
ensure_web_build_tools() {
  ensure_packages "${tapgrid_web_packages[@]}" "$@" || return 1
  node_is_new_enough && return 0
  install_packages nodejs || return 1
  node_is_new_enough || {
    say "node on PATH ($(command -v node)) is older than Node.js $tapgrid_node_major"
    return 1
  }
}

# The packages the browser tests add, one a line: npm among them unless the machine has one
# that runs.
browser_test_packages() {
  printf '%s\n' "${tapgrid_browser_test_packages[@]}"
  npm --version >/dev/null 2>&1 || echo npm
}

# ensure_web_test_tools: what the browser build and its tests need, in one install, and the
# tests' npm packages.
ensure_web_test_tools() {
  local extra=()
  mapfile -t extra < <(browser_test_packages)
  ensure_web_build_tools "${extra[@]}" && ensure_web_node_modules
}

# configure_and_build PRESET [TARGET…]: configures with the CMake preset and builds the
# targets (all of them when none is named), with TAPGRID_JOBS jobs (default: every core).
# CMake's and the compiler's output go to build/log/build-PRESET.log.
configure_and_build() {
  local preset="$1"
  shift
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  local log="$log_dir/build-$preset.log" started=$SECONDS
  mkdir -p "$log_dir"
  : >"$log"
  run_logged "$log" "" cmake --preset "$preset" -S "$repo_root" || return 1
  build_progress_preset="$preset"
  run_logged "$log" build_progress \
    cmake --build --preset "$preset" -j "${TAPGRID_JOBS:-$(nproc)}" "${targets[@]}" || return 1
  say "built $preset${targets:+ (${*})} in $(duration $((SECONDS - started)))"
}

# Progress of a build, from the last "[ 45%]" make printed.
build_progress() {
  local percent
  percent="$(grep -oE '^\[ *[0-9]+%\]' | tail -n 1 | tr -d '[] ')"
  printf 'building %s: %s\n' "$build_progress_preset" "${percent:-0%}"
}

# The browser tests' npm packages, as the lock file pins them (playwright-core, axe-core).
# playwright-core brings no browser of its own: the tests drive Debian's Chromium.
ensure_web_node_modules() {
  local extra=()
  mapfile -t extra < <(browser_test_packages)
  ensure_packages "${extra[@]}" || return 1
  local folder="$repo_root/web/tests"
  if ! node -e '
      const folder = process.argv[1];
      const locked = require(folder + "/package-lock.json").packages;
      for (const [path, wanted] of Object.entries(locked)) {
        if (!path) continue;
        const present = require(folder + "/" + path + "/package.json");
        if (wanted.version !== present.version) process.exit(1);
      }' "$folder" 2>/dev/null; then
    say "installing the browser tests' npm packages"
    (cd "$folder" && run_logged "$log_dir/npm.log" "" \
      env PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}
