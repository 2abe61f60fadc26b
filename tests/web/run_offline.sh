#!/usr/bin/env bash
# Runs the browser tests where no request can leave the machine: in a network namespace of
# their own, with only the loopback interface; the page's server runs inside it too.
# Usage (from web/tests): run_offline.sh TAP_FILE. Node's TAP report goes to stdout (the log,
# failures with their details) and to TAP_FILE (scripts/test counts the cases from it).
set -euo pipefail
tap="$1"
node_test=("${TAPGRID_NODE:-node}" --test --test-concurrency=1
  --test-reporter=tap --test-reporter-destination=stdout
  --test-reporter=tap --test-reporter-destination="$tap")

if [ "${TAPGRID_OFFLINE:-}" = 1 ]; then
  # A new namespace's loopback interface starts down.
  ip link set lo up
  exec "${node_test[@]}"
fi

# Root makes a network namespace directly; anyone else inside a user namespace of their own.
flags=(--net)
[ "$(id -u)" -eq 0 ] || flags=(--map-root-user --net)
if unshare "${flags[@]}" true 2>/dev/null; then
  exec unshare "${flags[@]}" env TAPGRID_OFFLINE=1 "$0" "$@"
fi
echo "no network namespace could be made (unshare ${flags[*]} failed, as in some containers):" \
  "the browser tests run on the machine's network, outside requests refused by the page's routes" >&2
exec "${node_test[@]}"
