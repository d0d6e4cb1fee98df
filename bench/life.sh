#!/usr/bin/env bash
# Two whole accelerated lives through pomuru-sim, rendering included: one
# cared for by a driver that plays it once and records what it sent (the
# recording is replayed), and one with no care at all (the greeting answered,
# then 135000 ticks with its boxes left open). Each is timed on fresh data
# files (ticks a second, peak memory) and counted under callgrind
# (instructions a tick, start-up included). CALLGRIND=0 skips the counting.
# Usage: bench/life.sh [BUILD_DIR] [SEED]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
seed=${2:-1}
sim="$build/bin/pomuru-sim"
command -v valgrind >/dev/null || { echo "valgrind is needed for the instruction counts" >&2; exit 1; }
# GNU time gives the peak resident memory; only this benchmark needs it.
if [[ ! -x /usr/bin/time ]]; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends time >/dev/null
fi
work=$(mktemp -d /tmp/pomuru-life.XXXXXX)
trap 'rm -rf "$work"' EXIT

fresh_data() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  cp "$build"/bin/{Rika.pm,Frame.pm,Button.pm,Back.bmp} "$work/data/"
}

fresh_data
python3 "$here/bench/life_driver.py" "$sim" "$work/data" "$work/care.script" "$seed"
printf 'tick 1\nclick BtnOKWnd\ntick 135000\ndump\n' >"$work/nocare.script"

# replay NAME SCRIPT: one line of figures for the life the script plays.
replay() {
  local name=$1 script=$2 ticks
  ticks=$(awk '$1 == "tick" { n += $2 } END { print n }' "$script")
  fresh_data
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$sim" --data "$work/data" --seed "$seed" \
    "$script" >"$work/dumps"
  read -r elapsed user system peakKb <"$work/time"
  if [[ $name == care ]]; then
    tail -n1 "$work/dumps" | python3 -c 'import json,sys; d=json.load(sys.stdin); sys.exit(0 if d["exited"] and d["exitCode"] == 0 else "the replay did not end cleanly")'
  fi
  local perTick="-"
  if [[ ${CALLGRIND:-1} != 0 ]]; then
    fresh_data
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$sim" --data "$work/data" \
      --seed "$seed" "$script" >/dev/null 2>"$work/callgrind.log"
    local total
    total=$(awk '/Collected :/ { print $NF }' "$work/callgrind.log")
    perTick=$(awk -v t="$ticks" -v n="$total" 'BEGIN { printf "%d", n / t }')
  fi
  printf '%-12s %8d ticks in %6.2f s (user %s s): %7d ticks/s; %7s instructions/tick; peak resident %d MB\n' \
    "$name life" "$ticks" "$elapsed" "$user" \
    "$(awk -v t="$ticks" -v s="$elapsed" 'BEGIN { printf "%d", t / s }')" "$perTick" $((peakKb / 1024))
}

replay care "$work/care.script"
replay no-care "$work/nocare.script"
