#!/usr/bin/env bash
# Crash and fault safety of the settings file, on the real program and a real file:
#   settings_safety.sh TAPGRID_BINARY [KILLS]
# KILLS rounds of kill -9 during a stream of writes (each read afterwards must give, for
# every key, the value of some prefix of the stream: never a torn file, never one set
# aside), then the disk refusing writes, a full file system, read-only and missing folders,
# read-only and private files, an unreadable file, a folder, a pipe and a device at the
# path (left alone), a symlink, a 100 MB file and binary junk at the path, and two programs
# writing at once. Prints one line a case and the kill figures; non-zero when
# any case fails.
set -uo pipefail
binary="$1"
kills="${2:-20}"
work="$(mktemp -d)"
chmod 755 "$work"
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  chmod -R u+rwX "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0

pass() { printf 'ok    %s\n' "$1"; }
fail() {
  printf 'FAIL  %s: %s\n' "$1" "$2"
  failures=$((failures + 1))
}

# As root every file can be read and written, so the permission cases run as nobody, on a
# copy of the program that nobody can reach wherever the build folder is.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  cp "$binary" "$work/tapgrid"
  chmod 755 "$work/tapgrid"
  binary="$work/tapgrid"
fi

# run_script FILE SCRIPT [PREFIX…]: runs the headless program on the settings file; sets
# out, err (stderr lines) and status.
run_script() {
  local file="$1" script="$2"
  shift 2
  local errors="$work/stderr"
  out="$(printf '%b' "$script" | "$@" "$binary" --headless --script - --settings "$file" \
    2>"$errors")"
  status=$?
  err="$(cat "$errors")"
}

# value_of KEY: the integer the last `settings` line of $out gives the key, or "none".
value_of() {
  local found
  found="$(printf '%s\n' "$out" | grep '^{' | tail -n 1 | grep -o "\"$1\": -\{0,1\}[0-9]*" |
    grep -o -- '-\{0,1\}[0-9]*$')"
  echo "${found:-none}"
}

line_count() { [ -z "$1" ] && echo 0 || printf '%s\n' "$1" | wc -l; }

# --- kill -9 during writes --------------------------------------------------------------

keys=(SudokuLevel MS_Level Np_Level N_Queen_Level TTT_Level)
writes=3000

kill_rounds() {
  local folder="$work/kill"
  mkdir -p "$folder"
  local file="$folder/settings"
  local before=(none none none none none)
  local mid=0 round
  for ((round = 1; round <= kills; round++)); do
    local base=$((round * 100000))
    awk -v base="$base" -v n="$writes" 'BEGIN {
      split("SudokuLevel MS_Level Np_Level N_Queen_Level TTT_Level", k, " ");
      for (j = 1; j <= n; ++j) printf "set %s %d\n", k[j % 5 + 1], base + j }' >"$folder/script"
    "$binary" --headless --script "$folder/script" --settings "$file" >/dev/null 2>&1 &
    local pid=$!
    sleep "0.0$((RANDOM % 60 + 5))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    run_script "$file" 'settings\n'
    if [ -n "$err" ] || [ "$status" -ne 0 ]; then
      fail "kill -9" "round $round: the next start said: $err"
      return
    fi
    if compgen -G "$folder/settings.corrupt-*" >/dev/null; then
      fail "kill -9" "round $round: the file was set aside"
      return
    fi
    if compgen -G "$folder/settings.tmp-*" >/dev/null; then
      fail "kill -9" "round $round: a temp of the killed write was left after the next start"
      return
    fi
    # The last write that landed: every key must show the stream up to it, no more.
    local values=() last=0 i
    for i in 0 1 2 3 4; do
      values[i]="$(value_of "${keys[i]}")"
      local v="${values[i]}"
      if [ "$v" != none ] && [ "$v" -gt "$base" ] && [ $((v - base)) -gt "$last" ]; then
        last=$((v - base))
      fi
    done
    for i in 0 1 2 3 4; do
      local expected="${before[i]}"
      # The latest j <= last with j % 5 == i.
      local j=$((last - ((last - i) % 5 + 5) % 5))
      [ "$j" -ge 1 ] && expected=$((base + j))
      if [ "${values[i]}" != "$expected" ]; then
        fail "kill -9" "round $round: ${keys[i]} is ${values[i]}, expected $expected (last write $last)"
        return
      fi
    done
    [ "$last" -gt 0 ] && [ "$last" -lt "$writes" ] && mid=$((mid + 1))
    before=("${values[@]}")
  done
  pass "kill -9 during writes: $kills runs survived ($mid killed mid-stream), no torn file, none set aside"
}

# --- the disk refusing a write ----------------------------------------------------------

file_size_limit() {
  local file="$work/fsize/settings"
  mkdir -p "$work/fsize"
  run_script "$file" 'set SudokuLevel 3\n'
  local saved
  saved="$(cat "$file")"
  local big
  big="$(head -c 3000 /dev/zero | tr '\0' a)"
  run_script "$file" "set Notes $big\nset SudokuLevel 5\nsettings\n" prlimit --fsize=1000
  if [ "$status" -ne 0 ]; then
    fail "disk refusing a write" "the program ended with $status"
  elif [ "$(cat "$file")" != "$saved" ]; then
    fail "disk refusing a write" "the saved file changed"
  elif [ "$(line_count "$err")" -ne 1 ] || [[ "$err" != *"cannot save settings"* ]]; then
    fail "disk refusing a write" "expected one line on stderr, got: $err"
  elif [ "$(value_of SudokuLevel)" != 5 ]; then
    fail "disk refusing a write" "play did not go on with the value in memory"
  elif compgen -G "$work/fsize/settings.tmp-*" >/dev/null; then
    fail "disk refusing a write" "a temp was left"
  else
    pass "disk refusing a write (file-size limit): old file intact, one line, play goes on"
  fi
}

full_file_system() {
  local folder="$work/full"
  mkdir -p "$folder"
  if ! mount -t tmpfs -o size=16k tmpfs "$folder" 2>/dev/null; then
    pass "full file system: skipped (cannot mount a small file system here)"
    return
  fi
  mounted="$folder"
  local file="$folder/settings"
  run_script "$file" 'set SudokuLevel 2\n'
  local saved
  saved="$(cat "$file")"
  head -c 16384 /dev/zero >"$folder/filler" 2>/dev/null
  run_script "$file" 'set Notes "a longer text that needs one more block of the disk"\nset SudokuLevel 8\nsettings\n'
  if [ "$status" -ne 0 ] || [ "$(cat "$file")" != "$saved" ] ||
    [ "$(line_count "$err")" -ne 1 ] || [ "$(value_of SudokuLevel)" != 8 ]; then
    fail "full file system" "status $status, stderr: $err"
  else
    pass "full file system: old file intact, one line, play goes on"
  fi
  umount "$folder"
  mounted=""
}

# --- things at the path -----------------------------------------------------------------

read_only_folder() {
  local folder="$work/readonly"
  mkdir -p "$folder"
  printf 'SudokuLevel = 4\n' >"$folder/settings"
  [ "${#as_player[@]}" -gt 0 ] && chown -R nobody:nogroup "$folder"
  chmod 555 "$folder"
  run_script "$folder/settings" 'set SudokuLevel 6\nsettings\n' "${as_player[@]}"
  if [ "$status" -ne 0 ] || [ "$(line_count "$err")" -ne 1 ] || [ "$(value_of SudokuLevel)" != 6 ] ||
    [ "$(cat "$folder/settings")" != "SudokuLevel = 4" ]; then
    fail "read-only folder" "status $status, stderr: $err"
  else
    pass "read-only folder: saved values read, one line, play goes on"
  fi
}

missing_folder() {
  local file="$work/missing/deeper/still/settings"
  run_script "$file" 'set SudokuLevel 7\n'
  run_script "$file" 'settings\n'
  if [ "$status" -ne 0 ] || [ -n "$err" ] || [ "$(value_of SudokuLevel)" != 7 ]; then
    fail "missing folder" "status $status, stderr: $err"
  else
    pass "missing folder: made on the first write"
  fi
}

unreadable_file() {
  local folder="$work/unreadable"
  mkdir -p "$folder"
  printf 'SudokuLevel = 4\n' >"$folder/settings"
  [ "${#as_player[@]}" -gt 0 ] && chown -R nobody:nogroup "$folder"
  chmod 000 "$folder/settings"
  run_script "$folder/settings" 'set SudokuLevel 6\nsettings\n' "${as_player[@]}"
  chmod 644 "$folder/settings"
  if [ "$status" -ne 0 ] || [ "$(line_count "$err")" -ne 1 ] || [[ "$err" != *"cannot read"* ]] ||
    [ "$(value_of SudokuLevel)" != 6 ] || [ "$(cat "$folder/settings")" != "SudokuLevel = 4" ]; then
    fail "unreadable file" "status $status, stderr: $err"
  else
    pass "unreadable file: one line, defaults, never written over"
  fi
}

# set_aside_case NAME MAKE: MAKE puts something at the path; the program must say so in one
# line, move it aside whole, start from defaults and save again.
set_aside_case() {
  local name="$1" make="$2"
  local folder="$work/aside-${name// /-}"
  mkdir -p "$folder"
  "$make" "$folder/settings"
  local kept
  kept="$(du -sb --apparent-size "$folder/settings" | cut -f1)"
  run_script "$folder/settings" 'settings\nset SudokuLevel 2\n'
  local said="$err" asides aside_size
  asides="$(compgen -G "$folder/settings.corrupt-*" | wc -l)"
  aside_size="$(du -sb --apparent-size "$folder"/settings.corrupt-* 2>/dev/null | cut -f1)"
  local first_settings
  first_settings="$(printf '%s\n' "$out" | grep '^{' | head -n 1)"
  run_script "$folder/settings" 'settings\n'
  if [ "$asides" -ne 1 ] || [ "$aside_size" != "$kept" ] || [ "$(line_count "$said")" -ne 1 ] ||
    [ -n "$err" ] || [ "$first_settings" != "{}" ] || [ "$(value_of SudokuLevel)" != 2 ]; then
    fail "$name" "asides $asides ($aside_size of $kept bytes), first read $first_settings, said: $said $err"
  else
    pass "$name: one line, kept aside whole, defaults, saving again"
  fi
}
make_huge() { head -c 1024 /dev/urandom >"$1" && truncate -s 100M "$1"; }
make_junk() { head -c 4096 /dev/urandom >"$1"; }

# listing FOLDER: every entry below it with its type, mode and size, links not followed.
listing() { find "$1" -printf '%P %y %m %s\n' | sort; }

# A folder, a pipe or a device named by --settings is refused before anything is read or
# made: one line, exit 2, the thing as it was and nothing beside it.
refused_by_command_line() {
  local name="$1" make="$2"
  local folder="$work/refused-${name// /-}"
  mkdir -p "$folder"
  local target
  target="$("$make" "$folder")"
  local before
  before="$(listing "$folder")"
  run_script "$target" 'settings\nset SudokuLevel 2\n'
  if [ "$status" -ne 2 ] || [ "$(line_count "$err")" -ne 1 ] || [[ "$err" != *"not a settings file"* ]] ||
    [ -n "$out" ] || [ "$(listing "$folder")" != "$before" ]; then
    fail "$name" "status $status, out: $out, stderr: $err"
  else
    pass "$name: refused in one line with status 2, left as it was, nothing made beside it"
  fi
}
make_folder() { mkdir "$1/D" && echo x >"$1/D/f" && echo "$1/D"; }
make_pipe() { mkfifo "$1/pipe" && echo "$1/pipe"; }
make_device_link() { ln -s /dev/null "$1/settings" && echo "$1/settings"; }

device_by_command_line() {
  local before
  before="$(stat -c '%F %t:%T %a' /dev/null)"
  run_script /dev/null 'settings\nset SudokuLevel 2\n'
  if [ "$status" -ne 2 ] || [ "$(line_count "$err")" -ne 1 ] ||
    [ "$(stat -c '%F %t:%T %a' /dev/null)" != "$before" ]; then
    fail "/dev/null as --settings" "status $status, stderr: $err"
  else
    pass "/dev/null as --settings: refused with status 2, still the device it was"
  fi
}

# At the default path the program cannot refuse to start: it plays from the defaults and
# writes nothing.
folder_at_default_path() {
  local data="$work/xdg-folder"
  mkdir -p "$data/tapgrid/settings"
  echo kept >"$data/tapgrid/settings/inside"
  local before
  before="$(listing "$data")"
  out="$(printf 'settings\nset SudokuLevel 2\nsettings\n' |
    XDG_DATA_HOME="$data" "$binary" --headless --script - 2>"$work/stderr")"
  status=$?
  err="$(cat "$work/stderr")"
  if [ "$status" -ne 0 ] || [ "$(line_count "$err")" -ne 1 ] || [ "$(value_of SudokuLevel)" != 2 ] ||
    [ "$(printf '%s\n' "$out" | head -n 1)" != "{}" ] || [ "$(listing "$data")" != "$before" ]; then
    fail "folder at the default path" "status $status, out: $out, stderr: $err"
  else
    pass "folder at the default path: one line, defaults, play goes on, nothing touched"
  fi
}

# A file the player made read-only is read and never replaced; a private one stays private.
file_modes() {
  local folder="$work/modes"
  mkdir -p "$folder"
  printf 'SudokuLevel = 4\n' >"$folder/frozen"
  chmod 444 "$folder/frozen"
  run_script "$folder/frozen" 'set SudokuLevel 6\nset MS_Level 2\nsettings\n'
  if [ "$status" -ne 0 ] || [ "$(line_count "$err")" -ne 1 ] || [[ "$err" != *"read-only"* ]] ||
    [ "$(value_of SudokuLevel)" != 6 ] || [ "$(cat "$folder/frozen")" != "SudokuLevel = 4" ] ||
    [ "$(stat -c %a "$folder/frozen")" != 444 ]; then
    fail "read-only file" "status $status, stderr: $err"
  else
    pass "read-only file: saved values read, one line, never replaced, play goes on"
  fi
  printf 'SudokuLevel = 4\n' >"$folder/private"
  chmod 600 "$folder/private"
  run_script "$folder/private" 'set SudokuLevel 6\n'
  if [ "$status" -ne 0 ] || [ -n "$err" ] || [ "$(stat -c %a "$folder/private")" != 600 ] ||
    ! grep -q 'SudokuLevel = 6' "$folder/private"; then
    fail "private file" "status $status, mode $(stat -c %a "$folder/private"), stderr: $err"
  else
    pass "private file: saved, still 0600"
  fi
}

symlink_at_path() {
  local folder="$work/symlink"
  mkdir -p "$folder/kept"
  printf 'SudokuLevel = 4\n' >"$folder/kept/real"
  ln -s kept/real "$folder/settings"
  run_script "$folder/settings" 'set SudokuLevel 9\n'
  if [ "$status" -ne 0 ] || [ -n "$err" ] || [ ! -L "$folder/settings" ] ||
    ! grep -q 'SudokuLevel = 9' "$folder/kept/real"; then
    fail "symlink at the path" "status $status, stderr: $err"
  else
    pass "symlink at the path: written through, the link stays"
  fi
}

two_writers() {
  local folder="$work/two"
  mkdir -p "$folder"
  local file="$folder/settings"
  local n=300
  awk -v n="$n" 'BEGIN { for (j = 1; j <= n; ++j) printf "set MS_Level %d\n", j }' >"$folder/a"
  awk -v n="$n" 'BEGIN { for (j = 1; j <= n; ++j) printf "set Np_Level %d\n", j }' >"$folder/b"
  "$binary" --headless --script "$folder/a" --settings "$file" >/dev/null 2>"$folder/a.err" &
  local a=$!
  "$binary" --headless --script "$folder/b" --settings "$file" >/dev/null 2>"$folder/b.err" &
  local b=$!
  wait "$a"
  local status_a=$?
  wait "$b"
  local status_b=$?
  run_script "$file" 'settings\n'
  if [ "$status_a" -ne 0 ] || [ "$status_b" -ne 0 ] || [ -s "$folder/a.err" ] ||
    [ -s "$folder/b.err" ] || [ -n "$err" ] || [ "$(value_of MS_Level)" != "$n" ] ||
    [ "$(value_of Np_Level)" != "$n" ]; then
    fail "two programs writing at once" "MS_Level $(value_of MS_Level), Np_Level $(value_of Np_Level), stderr: $err $(cat "$folder/a.err" "$folder/b.err")"
  else
    pass "two programs writing at once: both keep every change ($n writes each)"
  fi
}

kill_rounds
file_size_limit
full_file_system
read_only_folder
missing_folder
unreadable_file
refused_by_command_line "folder as --settings" make_folder
refused_by_command_line "named pipe as --settings" make_pipe
refused_by_command_line "link to a device as --settings" make_device_link
device_by_command_line
folder_at_default_path
file_modes
set_aside_case "100 MB file" make_huge
set_aside_case "binary junk" make_junk
symlink_at_path
two_writers
[ "$failures" -eq 0 ]
