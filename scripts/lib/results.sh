# Counting test results for scripts/test: ctest's JUnit files and node's TAP. Sourced after
# setup.sh, not run.

# junit_report JUNIT [TAP]: prints every failure with its whole output, every skip with its
# reason, and last a line "COUNTS passed failed skipped". With TAP (node's test runner
# output of web.browser), that test counts as the node cases it ran.
junit_report() {
  awk -v tap="${2:-}" '
    function unescape(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
      gsub(/&apos;/, "\047", s); gsub(/&amp;/, "\\&", s)
      gsub(/\[NON-XML-CHAR-0x[0-9A-F]+\]/, "", s)
      return s
    }
    function attribute(line, key,    found) {
      if (!match(line, key "=\"[^\"]*\"")) return ""
      found = substr(line, RSTART + length(key) + 2, RLENGTH - length(key) - 3)
      return unescape(found)
    }
    # A skipped test says why: the line after "file:line: Skipped" from GoogleTest, else the
    # last line it printed.
    function skip_reason(text,    lines, n, i, last) {
      n = split(text, lines, "\n")
      for (i = 1; i < n; ++i) if (lines[i] ~ /: Skipped$/ && lines[i + 1] != "") return lines[i + 1]
      for (i = n; i >= 1; --i) if (lines[i] !~ /^[[:space:]]*$/) return lines[i]
      return "no reason given"
    }
    # Adds the node cases of TAP to the counts; false when TAP has no totals.
    function count_tap(    line, found, p, f, s, name) {
      if (tap == "" || (getline line < tap) < 0) return 0
      found = 0
      do {
        if (line ~ /^# pass [0-9]+$/) { p = substr(line, 8) + 0; ++found }
        else if (line ~ /^# fail [0-9]+$/) f += substr(line, 8) + 0
        else if (line ~ /^# cancelled [0-9]+$/) f += substr(line, 13) + 0
        else if (line ~ /^# skipped [0-9]+$/) s = substr(line, 11) + 0
        else if (line ~ /^ *ok [0-9]+ - .* # SKIP/) {
          name = line; sub(/^ *ok [0-9]+ - /, "", name); sub(/ # SKIP */, ": ", name)
          printf "skipped: %s\n", name
        }
      } while ((getline line < tap) > 0)
      close(tap)
      if (!found) return 0
      passed += p; failed += f; skipped += s
      tap_failed = f
      return 1
    }
    function finish_case() {
      if (name == "") return
      if (name == "web.browser" && count_tap()) {
        if (failure != "" && tap_failed == 0) ++failed
        if (failure != "") printf "FAILED: web.browser\n%s\n", unescape(output)
      } else if (failure != "" || (status != "run" && !skip)) {
        ++failed
        printf "FAILED: %s (%s)\n%s\n", name, failure == "" ? status : failure, unescape(output)
      } else if (skip) {
        ++skipped
        printf "skipped: %s: %s\n", name, unescape(skip_reason(output))
      } else {
        ++passed
      }
      name = ""
    }
    /^[[:space:]]*<testcase / {
      finish_case()
      name = attribute($0, "name"); status = attribute($0, "status")
      failure = ""; skip = 0; output = ""; inside = 0
      next
    }
    /^[[:space:]]*<failure/ { failure = attribute($0, "message"); if (failure == "") failure = "failed"; next }
    /^[[:space:]]*<skipped/ { skip = 1; next }
    /<system-out>/ {
      inside = 1
      sub(/.*<system-out>/, "")
    }
    inside {
      line = $0
      if (sub(/<\/system-out>.*/, "", line)) inside = 0
      output = output line (inside ? "\n" : "")
      next
    }
    /<\/testcase>/ { finish_case() }
    END { finish_case(); printf "COUNTS %d %d %d\n", passed, failed, skipped }' "$1"
}
