# Shared set-up of scripts/play, scripts/test and .ci/run: Debian packages, configure, build.
# Sourced, not run.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Everything the build, the tests and the desktop program need from Debian.
tapgrid_packages=(
  cmake g++ make pkg-config zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libgtest-dev libbenchmark-dev
  clang-14 libc++-14-dev libc++abi-14-dev libclang-rt-14-dev
  xvfb xauth desktop-file-utils appstream time
  dpkg-dev help2man
)

# What the browser build and its tests add: the WebAssembly toolchain, the font subsetter
# (WOFF2 needs brotli) and a browser to test in. Node.js and npm come with the machine.
tapgrid_web_packages=(emscripten fonttools python3-brotli chromium)

# scripts/package checks the .deb with lintian; scripts/bench times the peer collection.
tapgrid_package_packages=(lintian)
tapgrid_bench_packages=(sgt-puzzles)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "tapgrid: need root to install packages (no sudo found): $*" >&2
    return 1
  fi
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
  echo "tapgrid: installing ${missing[*]}" >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build PRESET [TARGET…]: configures with the CMake preset and builds the
# targets (all of them when none is named), with TAPGRID_JOBS jobs (default: every core).
configure_and_build() {
  local preset="$1"
  shift
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  cmake --preset "$preset" -S "$repo_root" >/dev/null
  cmake --build --preset "$preset" -j "${TAPGRID_JOBS:-$(nproc)}" "${targets[@]}"
}

# The browser tests' npm packages, as the lock file pins them. playwright-core brings no
# browser of its own: the tests drive Debian's Chromium.
ensure_web_node_modules() {
  local folder="$repo_root/web/tests"
  if ! node -e '
      const folder = process.argv[1];
      const wanted = require(folder + "/package-lock.json").packages["node_modules/playwright-core"];
      const present = require(folder + "/node_modules/playwright-core/package.json");
      process.exit(wanted.version === present.version ? 0 : 1);' "$folder" 2>/dev/null; then
    echo "tapgrid: installing the browser tests' npm packages" >&2
    (cd "$folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}
