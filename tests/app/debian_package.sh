#!/usr/bin/env bash
# Checks the Debian package: its fields, its file list, and the program unpacked into a
# scratch root, run from there with --version and --screenshot (no display); then lintian
# when it is there.
#   debian_package.sh PACKAGE.deb [--strict]
#   debian_package.sh --from-build BUILD_DIR   (makes the package with cpack first)
# --strict lets lintian pass nothing; otherwise a tree built without Debian's hardening
# flags (the test builds) may lack them.
set -euo pipefail

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "debian_package: $*" >&2
  exit 1
}

strict=0
if [ "${1:-}" = "--from-build" ]; then
  (cd "$2" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
  deb="$(ls "$work"/out/*.deb)"
else
  deb="$1"
  [ "${2:-}" = "--strict" ] && strict=1
fi
[ -f "$deb" ] || fail "no package at $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tapgrid ] || fail "Package is $(field Package)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
field Depends | grep -q 'libsdl2-2.0-0' || fail "Depends lacks SDL: $(field Depends)"
version="$(field Version)"

# Every file where Debian wants it, and nothing else.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/files"
app_id=io.github.tapgrid.tapgrid
required=(
  usr/games/tapgrid
  "usr/share/applications/$app_id.desktop"
  "usr/share/icons/hicolor/48x48/apps/$app_id.png"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man6/tapgrid.6.gz
  usr/share/doc/tapgrid/copyright
  usr/share/doc/tapgrid/changelog.gz
)
for file in "${required[@]}"; do
  grep -qx "$file" "$work/files" || fail "not in the package: $file"
done
game_launchers="$(grep -c "^usr/share/applications/$app_id\.[A-Za-z]*\.desktop$" "$work/files" || true)"
[ "$game_launchers" -ge 1 ] || fail "no launcher for a game"
unexpected="$(grep -v -x -F -f <(printf '%s\n' "${required[@]}") "$work/files" |
  grep -v -E "^usr/share/applications/$app_id\.[A-Za-z]+\.desktop$|^usr/share/doc/tapgrid/[A-Za-z-]+\.txt$" ||
  true)"
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"

root="$work/root"
dpkg-deb --extract "$deb" "$root"
program="$root/usr/games/tapgrid"
[ -x "$program" ] || fail "the program is not executable"
[ "$("$program" --version)" = "tapgrid $version" ] || fail "--version says $("$program" --version)"
shot="$work/shot.png"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/data" \
  "$program" --screenshot "$shot" --size 640x360 || fail "--screenshot failed"
# A PNG keeps its width and height in bytes 16 to 23.
[ "$(od -An -tx1 -j16 -N8 "$shot" | tr -d ' \n')" = "0000028000000168" ] ||
  fail "the screenshot is not a 640x360 PNG"

# The manual page renders without a complaint.
man_warnings="$(zcat "$root/usr/share/man/man6/tapgrid.6.gz" | groff -man -ww -z 2>&1)" ||
  fail "the manual page does not render: $man_warnings"
[ -z "$man_warnings" ] || fail "the manual page: $man_warnings"
zcat "$root/usr/share/man/man6/tapgrid.6.gz" | grep -q 'screenshot' ||
  fail "the manual page lacks the options"

if command -v lintian >/dev/null 2>&1; then
  suppressed=()
  [ "$strict" -eq 1 ] || suppressed=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions)
  report="$(lintian --fail-on error,warning,info,pedantic --display-info --pedantic \
    "${suppressed[@]}" "$deb" 2>"$work/lintian.err")" || report+="$(cat "$work/lintian.err")"
  [ -z "$report" ] || fail "lintian:
$report"
else
  echo "debian_package: lintian is not installed; not run" >&2
fi
echo "debian_package: $(basename "$deb") is sound ($(wc -l <"$work/files") files)"
