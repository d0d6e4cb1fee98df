#!/usr/bin/env bash
# Runs every fuzz target for a fixed number of executions (ten million by
# default; the start-up target a twentieth of them), all targets side by
# side, and reports executions, time and findings. Exit status 1 when any target found something.
# Usage: bench/fuzz-long.sh [RUNS] [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10000000}
build=${2:-$here/build-fuzz}
targets=(fuzz_archive fuzz_bmp fuzz_save fuzz_startup)
calc() { awk "BEGIN { print $1 }"; }

if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DPOMURU_FUZZ=ON -DPOMURU_BENCH=OFF \
    >/dev/null
fi
# Only the fuzz binaries: nothing else needs to build with clang here.
cmake --build "$build" --target "${targets[@]}" fuzz_seeds >/dev/null

work=$(mktemp -d /tmp/pomuru-fuzz.XXXXXX)
"$build/fuzz/seeds/fuzz_seeds" "$work/seeds"
declare -A seedsOf=([fuzz_archive]=archive [fuzz_bmp]=bmp [fuzz_save]=save [fuzz_startup]=save)
# A whole start-up per input is some thousand times a decode: that target runs
# a twentieth of the inputs, in about the time the others take.
declare -A shareOf=([fuzz_startup]=20)

for target in "${targets[@]}"; do
  corpus="$work/corpus-$target"
  mkdir -p "$corpus" "$work/findings-$target"
  cp "$work/seeds/${seedsOf[$target]}"/* "$corpus/"
  binary=$(find "$build/fuzz" -name "$target" -type f -executable | head -n1)
  (
    start=$(date +%s.%N)
    status=0
    "$binary" -runs="$(( runs / ${shareOf[$target]:-1} ))" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/findings-$target/" "$corpus" >"$work/$target.log" 2>&1 || status=$?
    end=$(date +%s.%N)
    echo "$status $(calc "$end - $start")" >"$work/$target.result"
  ) &
done
wait

echo "fuzz runs in $work"
printf '%-14s %12s %10s %10s %8s %s\n' target executions seconds exec/s corpus findings
failed=0
for target in "${targets[@]}"; do
  read -r status seconds <"$work/$target.result"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log" | tail -n1)
  corpusSize=$(find "$work/corpus-$target" -type f | wc -l)
  findings=$(find "$work/findings-$target" -type f | wc -l)
  rate=$(calc "int(${executions:-0} / $seconds)")
  printf '%-14s %12s %10.0f %10s %8s %s\n' "$target" "${executions:-?}" "$seconds" "$rate" \
    "$corpusSize" "$findings (exit $status)"
  if [[ $status -ne 0 || $findings -ne 0 ]]; then failed=1; fi
done
exit $failed
