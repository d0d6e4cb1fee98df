#!/usr/bin/env bash
# Peak memory of the real desktop program over a session that opens every
# screen once: the status screen, the collection, the save box, the start-over
# question (answered No) and the exit question. It runs on an Xvfb server of
# its own (a display number nobody has), without a window manager, driven by XTest clicks (xdotool) at the
# places the game lays its buttons out; each new window is found as the one
# that appeared since the click. Reported: VmHWM and VmRSS along the way.
# pomuru resumes a saved game, so no greeting waits for a click.
# Usage: bench/session.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/xvfb.sh"
build=${1:-$here/build}
work=$(mktemp -d /tmp/pomuru-session.XXXXXX)
pids=()
# The pet first, and waited for: it saves into its folder as it ends.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of an older build (bin/ only) is measured as it is.
if [[ -f $build/CMakeCache.txt ]]; then
  cmake --build "$build" --target pomuru pomuru-sim pomuru_assets >/dev/null
fi

display=$(start_xvfb "$work" session 100 -br -screen 0 640x480x24 -nolisten tcp)
pids+=("$(cat "$work/session.xvfb")")
export DISPLAY=":$display"

mkdir -p "$work/pomuru"
cp "$build"/bin/{Rika.pm,Frame.pm,Button.pm,Back.bmp} "$work/pomuru/"
printf 'click BtnOKWnd\nclick BtnSaveWnd\nclick BtnOKWnd\nquit\n' |
  "$build/bin/pomuru-sim" --data "$work/pomuru" >/dev/null
rm -f "$work/pomuru"/*.lock

visible() { xdotool search --onlyvisible --name "" 2>/dev/null | sort || true; }
geometry() {  # ID -> "X Y W H"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# wait_for_new BEFORE: the id of a window that became visible since BEFORE.
wait_for_new() {
  local before=$1 id
  for _ in $(seq 100); do
    id=$(comm -13 <(echo "$before") <(visible) | tail -n1)
    if [[ -n $id ]]; then
      echo "$id"
      return
    fi
    sleep 0.1
  done
  echo "no new window appeared" >&2
  exit 1
}
wait_gone() {
  for _ in $(seq 100); do
    visible | grep -qx "$1" || return 0
    sleep 0.1
  done
  echo "window $1 stayed open" >&2
  exit 1
}
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
}

desktop=$(visible)
(cd "$work/pomuru" && XDG_RUNTIME_DIR="$work" exec "$build/bin/pomuru" >"$work/out" 2>&1) &
pid=$!
pids+=("$pid")
main=$(wait_for_new "$desktop")
read -r mainX mainY _ _ < <(geometry "$main")
sleep 2
# The kernel's counters lag a little, so the peak is the highest VmHWM seen.
peak=0
report() {
  local hwm
  hwm=$(status_kb "$pid" VmHWM)
  ((hwm > peak)) && peak=$hwm
  printf '%-34s %8s KB %8s KB\n' "$1" "$(status_kb "$pid" VmRSS)" "$hwm"
}
printf '%-34s %11s %11s\n' "" "VmRSS" "VmHWM"
report "idle, before any screen"

# open_and_answer NAME X Y ANSWER: clicks the main window's button at (X, Y),
# waits for the box or screen, then answers OK with the return key (the
# pointer in the box, which has the focus under it) or clicks its No button.
open_and_answer() {
  local name=$1 x=$2 y=$3 answer=$4 before box bx by bw bh
  before=$(visible)
  click_at $((mainX + x)) $((mainY + y))
  box=$(wait_for_new "$before")
  sleep 1.5
  report "$name open"
  read -r bx by bw bh < <(geometry "$box")
  local rowY=$((bh - 6 - 16))  # the centre of the button row
  if [[ $answer == no ]]; then
    click_at $((bx + bw / 2 + 12 + 24)) $((by + rowY))
  else
    xdotool mousemove $((bx + bw / 2)) $((by + bh / 2))
    sleep 0.2
    xdotool key Return
  fi
  wait_gone "$box"
  sleep 0.5
}

# Places in the main window's client area: buttons of the bottom row and the
# exit button on the caption strip.
open_and_answer "status screen" 116 175 ok
open_and_answer "collection" 86 175 ok
open_and_answer "save box" 26 175 ok
open_and_answer "start-over question" 56 175 no
before=$(visible)
click_at $((mainX + 185)) $((mainY + 26))
wait_for_new "$before" >/dev/null
sleep 1.5
report "exit question open"
echo "session peak resident (VmHWM): $peak KB"
