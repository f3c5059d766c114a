#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIN_FUZZ=ON >/dev/null
cmake --build "$build"
status=0
for target in text_to_integer answer_text; do
  work=$(mktemp -d)
  log=$work/log
  echo "fuzz_$target: ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=64 -print_final_stats=1 \
    -artifact_prefix="$build/" "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -40 "$log"
    status=1
  fi
  grep -E "^stat::number_of_executed_units" "$log" || true
  rm -rf "$work"
done
exit $status
