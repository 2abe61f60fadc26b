#!/usr/bin/env bash
# The real program in a real window: on an Xvfb display of its own it opens its window,
# draws the first frame and exits with status 0, under the sanitizers too (no leak reported
# at exit). Usage: first_frame.sh TAPGRID_BINARY
set -euo pipefail
binary="$1"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "no Xvfb to open a window on: install Debian's xvfb (scripts/test does)"
  exit 77
fi
work="$(mktemp -d)"
xvfb_pid=""
stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display and writes its number to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
  fi
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display within 10 s"; exit 1; }

status=0
DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 \
  "$binary" --window 800x450 --quit-after-first-frame --settings "$work/settings" || status=$?
echo "tapgrid exited with status $status"
exit "$status"
