#!/usr/bin/env bash
# A whole accelerated life, then ten lives in a row in one process, through
# pomuru-sim built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. Any sanitizer report fails the run. Prints the resident
# memory at the end of each of the ten lives, to show that it stays flat.
# Usage: bench/sanitize-lives.sh [BUILD_DIR] [LIVES]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-asan}
lives=${2:-10}
if [[ $build == "$here/build-asan" ]]; then
  "$here/scripts/setup.sh" build-asan -DPOMURU_SANITIZE=ON -DPOMURU_BENCH=OFF -DPOMURU_WERROR=ON \
    >/dev/null
fi
work=$(mktemp -d /tmp/pomuru-sanitize.XXXXXX)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run NAME LIVES: plays on fresh data files; its standard error is kept.
run() {
  local name=$1 count=$2
  rm -rf "$work/data"
  mkdir -p "$work/data"
  cp "$build"/bin/{Rika.pm,Frame.pm,Button.pm,Back.bmp} "$work/data/"
  local start=$SECONDS status=0
  python3 "$here/bench/life_driver.py" "$build/bin/pomuru-sim" "$work/data" "$work/$name.script" 1 \
    "$count" 2>"$work/$name.errors" || status=$?
  if [[ $status -ne 0 ]] || grep -qE 'Sanitizer|runtime error' "$work/$name.errors"; then
    echo "$name: failed (status $status)" >&2
    cat "$work/$name.errors" >&2
    exit 1
  fi
  echo "$name: no sanitizer report, $((SECONDS - start)) s"
}

run one-life 1
run "$lives-lives" "$lives"
