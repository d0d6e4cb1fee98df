#!/usr/bin/env bash
# Builds everything if needed and runs every test. Exits non-zero on any failure.
# The desktop suites drive real window managers, which on a loaded machine now
# and then miss a request: a test that fails is run once more, and the log
# keeps its first failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" "$here/build"
ctest --test-dir "$here/build" --output-on-failure --repeat until-pass:2 -j "$(nproc)"
