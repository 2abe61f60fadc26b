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
)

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

ensure_packages() {
  local missing=()
  local package
  for package in "${tapgrid_packages[@]}"; do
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
