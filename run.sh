#!/usr/bin/env bash
# Builds the pet if needed and starts it from the folder that holds its data files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" "$here/build"
bin="$here/build/bin"
if [[ ! -x "$bin/pomuru" ]]; then
  echo "The build finished without build/bin/pomuru; remove build/ and run ./run.sh again." >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "There is no display to show the pet on. On a machine without one, run: xvfb-run ./run.sh" >&2
  exit 1
fi
cd "$bin"
exec ./pomuru
