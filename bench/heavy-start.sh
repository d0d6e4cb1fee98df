#!/usr/bin/env bash
# Start-up time and peak memory with data files at their worst inside the
# file caps: each archive's table pointing, entry after entry, at one picture
# (a 4096 x 4000 one, 16 MB, which is refused; and the largest that each
# archive still takes), and a 16 MB Back.bmp. One simulator run per case, to
# its first dump.
# Usage: bench/heavy-start.sh [BIN_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/bin}
work=$(mktemp -d /tmp/pomuru-heavy.XXXXXX)
trap 'rm -rf "$work"' EXIT

u32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
count_of() { od -An -tu4 -j8 -N4 "$1" | tr -d ' '; }

# FOLDER FILE WIDTH HEIGHT: FILE in FOLDER gets one picture appended, and
# every table entry points at it.
one_picture_everywhere() {
  local file="$1/$2" width=$3 height=$4
  local at stride size count
  at=$(stat -c %s "$file")
  stride=$(((width + 3) / 4 * 4))
  size=$((stride * height))
  { u32 0; u32 "$size"; u32 "$width"; u32 "$height"; head -c 1024 /dev/zero
    head -c "$size" /dev/zero | tr '\0' '\1'; } >>"$file"
  count=$(count_of "$file")
  for ((i = 0; i < count; i++)); do u32 "$at"; done |
    dd of="$file" bs=1 seek=12 conv=notrunc status=none
}

# FOLDER WIDTH HEIGHT: a 24-bit Back.bmp of that size.
big_background() {
  local width=$2 height=$3 stride size
  stride=$(((width * 3 + 3) / 4 * 4))
  size=$((stride * height))
  { printf 'BM'; u32 $((54 + size)); u32 0; u32 54; u32 40; u32 "$width"; u32 "$height"
    printf '\x01\x00\x18\x00'; u32 0; u32 "$size"; u32 0; u32 0; u32 0; u32 0
    head -c "$size" /dev/zero; } >"$1/Back.bmp"
}

run_case() {
  local name=$1
  shift
  local data="$work/$name"
  mkdir -p "$data"
  cp "$bin"/{Rika.pm,Frame.pm,Button.pm,Back.bmp} "$data/"
  "$@" "$data"
  printf 'dump\n' >"$work/script"
  /usr/bin/time -f "%e %M" -o "$work/time" "$bin/pomuru-sim" --data "$data" "$work/script" \
    >"$work/dump" 2>/dev/null || true
  local exited
  exited=$(grep -o '"exited":[a-z]*' "$work/dump" | head -n1 | cut -d: -f2)
  read -r seconds kilobytes <"$work/time"
  printf '%-34s %8s s %8s MB  %s\n' "$name" "$seconds" "$((kilobytes / 1024))" \
    "$([[ $exited == true ]] && echo refused || echo started)"
}

button_16mb() { one_picture_everywhere "$1" Button.pm 4096 4000; }
frame_16mb() { one_picture_everywhere "$1" Frame.pm 4096 4000; }
rika_16mb() { one_picture_everywhere "$1" Rika.pm 4096 4000; }
button_heaviest() { one_picture_everywhere "$1" Button.pm 310 310; }
frame_heaviest() { one_picture_everywhere "$1" Frame.pm 330 320; }
rika_heaviest() { one_picture_everywhere "$1" Rika.pm 512 480; }
background_16mb() { big_background "$1" 2360 2360; }

run_case "Button.pm, 4096 x 4000 everywhere" button_16mb
run_case "Frame.pm, 4096 x 4000 everywhere" frame_16mb
run_case "Rika.pm, 4096 x 4000 everywhere" rika_16mb
run_case "Button.pm, 310 x 310 everywhere" button_heaviest
run_case "Frame.pm, 330 x 320 everywhere" frame_heaviest
run_case "Rika.pm, 512 x 480 everywhere" rika_heaviest
run_case "Back.bmp, 2360 x 2360 (16 MB)" background_16mb
