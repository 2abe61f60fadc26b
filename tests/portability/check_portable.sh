#!/usr/bin/env bash
# Checks that everything below the front ends stays inside what the browser toolchain
# (clang 14, libc++ 13) offers: forbidden constructs, SDL outside the front ends, and a
# real clang/libc++ build of the engine with the coroutine fall-back, run once.
# Usage: check_portable.sh REPO DIR... (the folders below the front ends, from the build).
set -euo pipefail
repo="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shared_dirs=()
for dir in "$@"; do
  [ -d "$repo/$dir" ] && shared_dirs+=("$repo/$dir")
done

status=0
forbid() {
  local what="$1" pattern="$2"
  local hits
  hits="$(grep -rnE "$pattern" "${shared_dirs[@]}" --include='*.h' --include='*.cpp' | grep -v 'platform/coroutine.h' || true)"
  if [ -n "$hits" ]; then
    echo "not portable ($what):"
    echo "$hits"
    status=1
  fi
}
forbid "<coroutine> outside platform/coroutine.h" '#include[[:space:]]*<coroutine>'
forbid "std::ranges / std::views" 'std::(ranges|views)::'
forbid "std::format" '#include[[:space:]]*<format>|std::format'
forbid "std::bit_cast" 'bit_cast'
forbid "<source_location>" 'source_location'
forbid "std::jthread" 'jthread'
forbid "SDL outside the front ends" '#include[[:space:]]*[<"]SDL'
[ "$status" -eq 0 ] || exit 1

compiler="$(command -v clang++-14 || command -v clang++ || true)"
if [ -z "$compiler" ]; then
  echo "clang++ not found: install clang-14 and libc++-14-dev (scripts/test does)"
  exit 1
fi
flags=(-std=c++20 -stdlib=libc++ -DTAPGRID_COROUTINE_FALLBACK -Wall -Wextra -Werror -I "$repo")

# Every shared source must compile; the engine is also linked and run. scripts/test skips
# the compile pass: its browser build compiles the same sources with emscripten's clang 14
# and libc++ anyway.
if [ "${TAPGRID_PORTABLE_COMPILE:-1}" = 0 ]; then
  echo "compile pass skipped (TAPGRID_PORTABLE_COMPILE=0): the browser build compiles these sources"
else
  find "${shared_dirs[@]}" -name '*.cpp' -print0 | sort -z |
    xargs -0 -n 4 -P "$(nproc)" "$compiler" "${flags[@]}" -fsyntax-only
fi

# The engine's objects compile in parallel, one a compiler run, before the link.
mkdir "$work/objects"
printf '%s\0' "$repo/tests/portability/routine_smoke.cpp" "$repo"/platform/*.cpp |
  xargs -0 -I{} -P "$(nproc)" sh -c \
    'source="$1" objects="$2"; shift 2; exec "$@" -O1 -c "$source" -o "$objects/$(basename "$source").o"' \
    sh {} "$work/objects" "$compiler" "${flags[@]}"
"$compiler" "${flags[@]}" -o "$work/routine_smoke" "$work"/objects/*.o
"$work/routine_smoke"
echo "portable"
