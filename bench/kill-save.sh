#!/usr/bin/env bash
# Kills the program with SIGKILL while it saves again and again, KILLS times
# at random moments, restarting it on the save it left each time. After every
# kill "SaveData.dat" must be the complete record that was there before or
# the complete new one, never anything else.
# The program drags its window 10 pixels right, saves, drags it back and
# saves, over and over; no time passes, so the two records differ only in
# the window's left edge.
# Usage: bench/kill-save.sh [KILLS] [BIN_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-200}
bin=${2:-$here/build/bin}
sim="$bin/pomuru-sim"
work=$(mktemp -d /tmp/pomuru-kill.XXXXXX)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
cp "$bin"/{Rika.pm,Frame.pm,Button.pm,Back.bmp} "$data/"

record() { od -An -v -tx1 "$data/SaveData.dat" | tr -d ' \n'; }
# The signed left edge stored at offset 4 of a record given in hex.
window_x() {
  local h=$1
  local value=$((16#${h:14:2}${h:12:2}${h:10:2}${h:8:2}))
  ((value >= 2 ** 31)) && value=$((value - 2 ** 32))
  echo "$value"
}
# The record with its left edge blanked, for comparing everything else.
without_x() { echo "${1:0:8}........${1:16}"; }

saving_script() {  # the caption strip is 16 to 36 pixels below the window's top
  local x0=$1 y=$((32 + 26)) from=$(($1 + 52)) to=$(($1 + 62))
  for _ in $(seq 1000); do
    printf 'down %d %d\nmove %d %d\nup %d %d\nclick BtnSaveWnd\nclick BtnOKWnd\n' \
      "$from" "$y" "$to" "$y" "$to" "$y"
    printf 'down %d %d\nmove %d %d\nup %d %d\nclick BtnSaveWnd\nclick BtnOKWnd\n' \
      "$to" "$y" "$from" "$y" "$from" "$y"
  done
}

# The first record: greet the new pet and save once.
printf 'click BtnOKWnd\nclick BtnSaveWnd\nclick BtnOKWnd\nquit\n' | "$sim" --data "$data" >/dev/null

unchanged=0
replaced=0
for ((i = 1; i <= kills; i++)); do
  before=$(record)
  x0=$(window_x "$before")
  saving_script "$x0" >"$work/script"
  "$sim" --data "$data" "$work/script" >/dev/null 2>&1 &
  pid=$!
  # Start-up takes some tens of milliseconds; most kills land among the saves.
  sleep "0.$(printf '%03d' $((RANDOM % 400 + 10)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  after=$(record)
  x=none
  [[ ${#after} -eq 96 ]] && x=$(window_x "$after")
  if [[ $x == none || $(without_x "$after") != "$(without_x "$before")" ||
        ($x -ne $x0 && $x -ne $((x0 + 10))) ]]; then
    echo "kill $i: SaveData.dat is neither the previous record nor the new one" >&2
    echo "  before: $before" >&2
    echo "  after:  $after" >&2
    exit 1
  fi
  if [[ $after == "$before" ]]; then unchanged=$((unchanged + 1)); else replaced=$((replaced + 1)); fi
done
echo "kill test: $kills kills, SaveData.dat whole every time" \
  "($replaced times the new record, $unchanged times the previous one)"
echo "$kills passed, 0 failed"
