#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program optimised (RelWithDebInfo) and prints every benchmark
# figure as Markdown: the offscreen timings and memory (tavrin_bench), then the
# start-up to first frame on a private Xvfb display (startup.sh).
#
#   bench/run.sh [BUILD_DIR] [STARTUP_RUNS]     (defaults: build-bench, 10)
#
# Figures are medians over many samples; still, run it on an otherwise idle
# machine. It takes about a minute.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-10}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
echo "## Offscreen: speed and memory"
echo
XDG_RUNTIME_DIR=$runtime BROWSER=true "$build/bench/tavrin_bench"
echo
echo "## Xvfb: launch to first drawn frame"
echo
"$root/bench/startup.sh" "$build" "$runs"
