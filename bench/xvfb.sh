# Sourced by the benchmarks: starts an Xvfb server of their own.
#
# start_xvfb WORK NAME FIRST [XVFB ARGS...]: starts Xvfb at the first display
# number from FIRST whose lock file and socket are both absent, and prints
# that number; the server's id goes to WORK/NAME.xvfb for the clean-up (the
# caller runs it in a subshell). Xvfb takes the lock first, so a server racing
# us for a number makes ours fail before it touches the socket, and the next
# number is tried. A display someone else has, or had and left a socket
# behind, is never taken over.
free_display_from() {
  local n=$1
  while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
  echo "$n"
}

start_xvfb() {
  local work=$1 name=$2 n=$3 display=""
  shift 3
  while [[ -z $display ]]; do
    n=$(free_display_from "$n")
    local fifo="$work/display-$name-$n"
    mkfifo "$fifo"
    Xvfb ":$n" -displayfd 3 "$@" 3>"$fifo" >/dev/null 2>&1 &
    echo $! >"$work/$name.xvfb"
    read -r display <"$fifo" || display=""
    n=$((n + 1))
  done
  echo "$display"
}
