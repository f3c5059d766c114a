#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIN_FUZZ=ON >/dev/null
cmake --build "$build"
for target in text_to_integer answer_text; do
  work=$(mktemp -d)
  echo "fuzz_$target: ${seconds}s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=64 -print_final_stats=1 \
    "$work" "fuzz/corpus/$target" 2>&1 | grep -E "^(stat::number_of_executed_runs|==|SUMMARY)|Done" || true
  # libFuzzer exits non-zero on a finding; grep above must not hide it.
  "$build/fuzz/fuzz_$target" -runs=0 "$work" "fuzz/corpus/$target" >/dev/null 2>&1
  rm -rf "$work"
done
