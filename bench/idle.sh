#!/usr/bin/env bash
# Idle cost on a real X display, beside a reference desktop pet (oneko) and
# the floor (pomuru-idle-floor), in one run, as ratios: each program runs
# alone on an Xvfb server of its own (all at once) for SECONDS. The pet is
# measured four times over: in view, minimised (its space key), covered by
# another window, and dragged by its caption (xdotool, a step every 20 ms
# after the first IDLE_FROM seconds). Reported are its CPU use in percent of one core over the whole run
# (utime + stime of /proc/PID/stat, in clock ticks) and over the idle part
# after the first IDLE_FROM seconds (the scheduler's nanoseconds of
# /proc/PID/task/*/schedstat, fine enough for a tenth of a percent), its peak resident memory (VmHWM) and
# its time from start to the first non-black pixel on the screen
# (pomuru-first-frame polls the root window), and its wake-ups per second
# over the idle part (voluntary context switches of all its threads).
# and, from POMURU_TRACE_PRESENTS, the presents after IDLE_FROM seconds.
# pomuru resumes a saved game, so no greeting waits for a click.
# Every server gets a display number whose lock file and socket are both
# absent; a number taken meanwhile makes the server fail and the next is tried.
# Usage: bench/idle.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/xvfb.sh"
seconds=${1:-60}
build=${2:-$here/build}
idleFrom=5
work=$(mktemp -d /tmp/pomuru-idle.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [[ -f $work/helpers ]]; then
    while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$work/helpers"
  fi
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

presents_since() {  # presents reported in the errors file after its first N lines
  tail -n +"$(($2 + 1))" "$1" | awk '/^presents:/ { n += $2 } END { print n + 0 }'
}

# What a state does to the pet once it has started, on its display: nothing
# (in view), its space key (minimised), a window over it (covered), or a
# drag along the screen for as long as the run lasts.
enter_state() {
  local state=$1 display=$2
  case $state in
    minimised) DISPLAY=":$display" xdotool key space ;;
    covered)
      DISPLAY=":$display" xlogo -geometry 640x480+0+0 >/dev/null 2>&1 &
      echo $! >>"$work/helpers"
      ;;
    drag) drag_pet "$display" &
      echo $! >>"$work/helpers"
      ;;
  esac
}

# Presses on the caption strip and moves the pointer back and forth, one step
# of 2 pixels every 20 ms; counts the steps into $work/drag.steps.
drag_pet() {
  local display=$1 x=148 y=58 dx=2 steps=0
  DISPLAY=":$display" xdotool mousemove "$x" "$y" mousedown 1
  while :; do
    x=$((x + dx))
    if ((x > 400 || x < 148)); then dx=$((-dx)); fi
    # The run is over when its server has gone.
    DISPLAY=":$display" xdotool mousemove "$x" "$y" 2>/dev/null || break
    steps=$((steps + 1))
    echo "$steps" >"$work/drag.steps"
    sleep 0.02
  done
}

# measure NAME FOLDER FIRST_DISPLAY COMMAND...: writes "NAME cpu_whole cpu_idle hwm_kb first_ms wakeups_per_s presents_per_s"
# For the pet, NAME is pomuru-STATE.
measure() {
  local name=$1 folder=$2 first=$3
  shift 3
  local display
  display=$(start_xvfb "$work" "$name" "$first" -br -screen 0 640x480x24 -nolisten tcp)
  # Into a file, not a pipe: the measured program keeps its output open.
  # Each copy of the pet has lock folders of its own: they run side by side.
  mkdir -p -m 700 "$work/$name.state" "$work/$name.runtime"
  (cd "$folder" && DISPLAY=":$display" XDG_RUNTIME_DIR="$work/$name.runtime" \
    XDG_STATE_HOME="$work/$name.state" \
    "$build/bin/pomuru-first-frame" "$@" >"$work/$name.first" 2>"$work/$name.errors")
  local line
  line=$(head -n1 "$work/$name.first")
  local pid=${line#pid=}
  pid=${pid%% *}
  pids+=("$pid")
  local firstMs=${line##*first_frame_ms=}
  sleep 2
  [[ $name == pomuru-* ]] && enter_state "${name#pomuru-}" "$display"
  sleep $((idleFrom - 2))
  local reportsBefore
  reportsBefore=$(wc -l <"$work/$name.errors")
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
  local whole idle wakeRate presentRate
  whole=$(calc "100 * $endCpu / ($endClock - $born)")
  idle=$(calc "100 * ($endCpuNs - $idleStartCpu) / ($endNs - $idleStartNs)")
  wakeRate=$(calc "($endWakeups - $idleStartWakeups) * $ticksPerSecond / ($endClock - $idleStartClock)")
  presentRate=$(calc "$(presents_since "$work/$name.errors" "$reportsBefore") * 1e9 / ($endNs - $idleStartNs)")
  echo "$name $whole $idle $hwm $firstMs $wakeRate $presentRate" >"$work/$name.result"
}

make_pomuru_folder
mkdir -p "$work/oneko" "$work/floor"
states=(visible minimised covered drag)
# Apart from each other, so the servers of one run do not race for a number.
first=100
for state in "${states[@]}"; do
  cp -r "$work/pomuru" "$work/pomuru-$state"
  POMURU_TRACE_PRESENTS=1 measure "pomuru-$state" "$work/pomuru-$state" "$first" \
    "$build/bin/pomuru" &
  first=$((first + 10))
done
measure oneko "$work/oneko" "$first" "$oneko" &
measure floor "$work/floor" "$((first + 10))" "$build/bin/pomuru-idle-floor" &
wait

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f\n", a / b }'; }
read -r _ oWhole oIdle oHwm oFirst oWake _ <"$work/oneko.result"
read -r _ fWhole fIdle fHwm fFirst fWake _ <"$work/floor.result"
echo "idle run of $seconds s on Xvfb (CPU clock tick $((1000 / ticksPerSecond)) ms), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-22s %9s %9s %9s %9s %9s %10s %10s\n' "" "CPU idle" "/floor" "/oneko" "wake/s" "present/s" "VmHWM KB" "first ms"
for name in "${states[@]/#/pomuru-}" oneko floor; do
  read -r _ whole idle hwm first wake presents <"$work/$name.result"
  [[ $name == pomuru-* ]] || presents="-"
  printf '%-22s %9s %9s %9s %9s %9s %10s %10s\n' "$name" "$idle" "$(ratio "$idle" "$fIdle")" \
    "$(ratio "$idle" "$oIdle")" "$wake" "${presents:--}" "$hwm" "$first"
done
echo "CPU idle: % of a core after ${idleFrom} s; first ms: start to the first pixel on screen"
if [[ -f $work/drag.steps ]]; then
  echo "drag: $(cat "$work/drag.steps") pointer steps in $((seconds - 2)) s"
fi
