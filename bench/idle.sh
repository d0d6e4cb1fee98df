#!/usr/bin/env bash
# Idle cost on a real X display, beside a reference desktop pet (oneko):
# each program runs alone on an Xvfb server of its own (both at once) for
# SECONDS; reported are its CPU use in percent of one core over the whole run
# (utime + stime of /proc/PID/stat, in clock ticks) and over the idle part
# after the first IDLE_FROM seconds (the scheduler's nanoseconds of
# /proc/PID/task/*/schedstat, fine enough for a tenth of a percent), its peak resident memory (VmHWM) and
# its time from start to the first non-black pixel on the screen
# (pomuru-first-frame polls the root window), and its wake-ups per second
# over the idle part (voluntary context switches of all its threads).
# pomuru resumes a saved game, so no greeting waits for a click.
# Usage: bench/idle.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$here/build}
idleFrom=5
work=$(mktemp -d /tmp/pomuru-idle.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for file in "$work"/*.xvfb; do [[ -f $file ]] && kill "$(cat "$file")" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Only this benchmark needs the reference pet, so it brings it itself.
oneko=$(command -v oneko || echo /usr/games/oneko)
if [[ ! -x $oneko ]]; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends oneko >/dev/null
fi

# A copy of an older build (bin/ only) is measured as it is.
if [[ -f $build/CMakeCache.txt ]]; then
  cmake --build "$build" --target pomuru pomuru-sim pomuru-first-frame pomuru-idle-floor pomuru_assets >/dev/null
fi
ticksPerSecond=$(getconf CLK_TCK)
calc() { awk "BEGIN { printf \"%.4f\\n\", $1 }"; }

start_xvfb() {  # prints the display number
  local fifo="$work/display-$1"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -br -screen 0 640x480x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  # Called in a subshell, so the server's id goes to a file the clean-up reads.
  echo $! >"$work/$1.xvfb"
  local display
  read -r display <"$fifo"
  echo "$display"
}

# A saved game made by the program itself: greet, save, confirm.
make_pomuru_folder() {
  mkdir -p "$work/pomuru"
  cp "$build"/bin/{Rika.pm,Frame.pm,Button.pm,Back.bmp} "$work/pomuru/"
  printf 'click BtnOKWnd\nclick BtnSaveWnd\nclick BtnOKWnd\nquit\n' |
    "$build/bin/pomuru-sim" --data "$work/pomuru" >/dev/null
  [[ -s "$work/pomuru/SaveData.dat" ]] || { echo "no save file was made" >&2; exit 1; }
  rm -f "$work/pomuru"/*.lock
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Time on a CPU in nanoseconds, from the scheduler: finer than the clock ticks.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d\n", n }'; }
started_at() { awk '{ print $22 }' "/proc/$1/stat"; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
uptime_ticks() { awk -v hz="$ticksPerSecond" '{ printf "%d\n", $1 * hz }' /proc/uptime; }

# measure NAME FOLDER COMMAND...: writes "NAME cpu_whole cpu_idle hwm_kb first_ms wakeups_per_s"
measure() {
  local name=$1 folder=$2
  shift 2
  local display
  display=$(start_xvfb "$name")
  # Into a file, not a pipe: the measured program keeps its output open.
  (cd "$folder" && DISPLAY=":$display" XDG_RUNTIME_DIR="$work" \
    "$build/bin/pomuru-first-frame" "$@" >"$work/$name.first" 2>"$work/$name.errors")
  local line
  line=$(head -n1 "$work/$name.first")
  local pid=${line#pid=}
  pid=${pid%% *}
  pids+=("$pid")
  local firstMs=${line##*first_frame_ms=}
  sleep "$idleFrom"
  local idleStartCpu idleStartClock idleStartWakeups
  idleStartCpu=$(cpu_ns "$pid")
  local idleStartNs
  idleStartNs=$(date +%s%N)
  idleStartWakeups=$(wakeups "$pid")
  idleStartClock=$(uptime_ticks)
  sleep $((seconds - idleFrom))
  local endCpu endClock born hwm endWakeups
  endCpu=$(cpu_ticks "$pid")
  local endCpuNs endNs
  endCpuNs=$(cpu_ns "$pid")
  endNs=$(date +%s%N)
  endWakeups=$(wakeups "$pid")
  endClock=$(uptime_ticks)
  born=$(started_at "$pid")
  hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  kill "$(cat "$work/$name.xvfb")" 2>/dev/null || true
  local whole idle wakeRate
  whole=$(calc "100 * $endCpu / ($endClock - $born)")
  idle=$(calc "100 * ($endCpuNs - $idleStartCpu) / ($endNs - $idleStartNs)")
  wakeRate=$(calc "($endWakeups - $idleStartWakeups) * $ticksPerSecond / ($endClock - $idleStartClock)")
  echo "$name $whole $idle $hwm $firstMs $wakeRate" >"$work/$name.result"
}

make_pomuru_folder
mkdir -p "$work/oneko" "$work/floor"
measure pomuru "$work/pomuru" "$build/bin/pomuru" &
measure oneko "$work/oneko" "$oneko" &
measure floor "$work/floor" "$build/bin/pomuru-idle-floor" &
wait %1 %2 %3

read -r _ pWhole pIdle pHwm pFirst pWake <"$work/pomuru.result"
read -r _ oWhole oIdle oHwm oFirst oWake <"$work/oneko.result"
read -r _ fWhole fIdle fHwm fFirst fWake <"$work/floor.result"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f\n", a / b }'; }
echo "idle run of $seconds s on Xvfb (CPU clock tick $((1000 / ticksPerSecond)) ms)"
printf '%-34s %12s %12s %10s %12s\n' "" pomuru oneko ratio floor
printf '%-34s %12s %12s %10s %12s\n' "CPU, whole run (% of a core)" "$pWhole" "$oWhole" "$(ratio "$pWhole" "$oWhole")" "$fWhole"
printf '%-34s %12s %12s %10s %12s\n' "CPU, after ${idleFrom} s (% of a core)" "$pIdle" "$oIdle" "$(ratio "$pIdle" "$oIdle")" "$fIdle"
printf '%-34s %12s %12s %10s %12s\n' "peak resident (VmHWM, KB)" "$pHwm" "$oHwm" "$(ratio "$pHwm" "$oHwm")" "$fHwm"
printf '%-34s %12s %12s %10s %12s\n' "first frame on screen (ms)" "$pFirst" "$oFirst" "$(ratio "$pFirst" "$oFirst")" "$fFirst"
printf '%-34s %12s %12s %10s %12s\n' "wake-ups after ${idleFrom} s (per s)" "$pWake" "$oWake" "$(ratio "$pWake" "$oWake")" "$fWake"
