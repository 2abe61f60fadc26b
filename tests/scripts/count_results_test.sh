#!/usr/bin/env bash
# The counts behind scripts/test's last line, from ctest's JUnit and node's TAP: each case a
# JUnit file (and a TAP file), the counts it must give and a line its report must hold.
# Usage: count_results_test.sh REPO
set -euo pipefail
source "$1/scripts/lib/results.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# case_xml NAME STATUS [CHILD] [OUTPUT]: one <testcase> as ctest writes it.
case_xml() {
  printf '\t<testcase name="%s" classname="%s" time="0.1" status="%s">\n' "$1" "$1" "$2"
  [ -z "${3:-}" ] || printf '\t\t%s\n' "$3"
  printf '\t\t<system-out>%s</system-out>\n\t</testcase>\n' "${4:-}"
}

junit() {
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="(empty)" tests="0">\n'
  cat
  printf '</testsuite>\n'
}

failures=0
# check WHAT EXPECTED_COUNTS EXPECTED_LINE [TAP]: the JUnit on stdin.
check() {
  local what="$1" counts="$2" line="$3" tap="${4:-}" report
  junit >"$work/junit.xml"
  report="$(junit_report "$work/junit.xml" "$tap")"
  if [ "$(tail -n 1 <<<"$report")" != "COUNTS $counts" ] || ! grep -qF -- "$line" <<<"$report"; then
    echo "FAIL: $what: wanted COUNTS $counts and a line '$line', got:"
    echo "$report"
    failures=$((failures + 1))
  fi
}

printf '# pass 20\n# fail 1\n# cancelled 1\n# skipped 1\nok 3 - offline # SKIP no namespace\n' >"$work/some.tap"
printf '# pass 22\n# fail 0\n# skipped 0\n' >"$work/clean.tap"
printf 'TAP version 13\n' >"$work/cut.tap"

{
  case_xml A.Passes run
  case_xml A.Fails fail '<failure message="Failed"/>' 'expected 1, got &lt;2&gt;'
  case_xml A.Skips notrun '<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>' \
    $'[ RUN      ] A.Skips\nfile.cpp:9: Skipped\nno hard links here\n[  SKIPPED ] A.Skips'
} | check "gtest pass, fail and skip" "1 1 1" "skipped: A.Skips: no hard links here"

case_xml window.first_frame notrun '<skipped message="SKIP_RETURN_CODE=77"/>' $'\nno Xvfb to open a window on\n' |
  check "a skip by exit code gives its last line" "0 0 1" "skipped: window.first_frame: no Xvfb to open a window on"

case_xml A.Fails fail '<failure message="Failed"/>' 'expected 1, got &lt;2&gt; &amp; more' |
  check "a failure prints its output unescaped" "0 1 0" "expected 1, got <2> & more"

case_xml fuzz.missing notrun '<failure message="Not Run"/>' 'Could not find executable' |
  check "a test that could not run fails" "0 1 0" "FAILED: fuzz.missing (Not Run)"

{
  case_xml wasm.tests run
  case_xml web.browser fail '<failure message="Failed"/>' 'one case broke'
} | check "web.browser counts its node cases" "21 2 1" "skipped: offline: no namespace" "$work/some.tap"

case_xml web.browser run | check "a clean browser run" "22 0 0" "COUNTS" "$work/clean.tap"

case_xml web.browser fail '<failure message="Failed"/>' 'node died' |
  check "a browser run with no totals counts as one failure" "0 1 0" "FAILED: web.browser" "$work/cut.tap"

case_xml web.browser fail '<failure message="Timeout"/>' 'hung after its summary' |
  check "a failed browser run whose cases all passed still fails" "22 1 0" "FAILED: web.browser" "$work/clean.tap"

[ "$failures" -eq 0 ] && echo "counts right"
exit "$failures"
