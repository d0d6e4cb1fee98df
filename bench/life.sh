#!/usr/bin/env bash
# A whole accelerated life through pomuru-sim: a driver plays it once and
# records what it sent; the recording is then replayed on fresh data files and
# timed, rendering included. Prints ticks per second and peak memory.
# Usage: bench/life.sh [BUILD_DIR] [SEED]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
seed=${2:-1}
sim="$build/bin/pomuru-sim"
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
python3 "$here/bench/life_driver.py" "$sim" "$work/data" "$work/life.script" "$seed"
ticks=$(awk '$1 == "tick" { n += $2 } END { print n }' "$work/life.script")

fresh_data
/usr/bin/time -f '%e %U %S %M' -o "$work/time" "$sim" --data "$work/data" --seed "$seed" \
  "$work/life.script" >"$work/dumps"
read -r elapsed user system peakKb <"$work/time"
tail -n1 "$work/dumps" | python3 -c 'import json,sys; d=json.load(sys.stdin); sys.exit(0 if d["exited"] and d["exitCode"] == 0 else "the replay did not end cleanly")'
echo "life replay: $ticks ticks in $elapsed s (user $user s, system $system s):" \
  "$(awk -v t="$ticks" -v s="$elapsed" 'BEGIN { printf "%d", t / s }') ticks/s; peak resident $((peakKb / 1024)) MB"
