#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times launch to the first drawn frame of the program's main window and of the
# floor window on a private Xvfb display, taking turns, and prints the medians,
# their spread and their ratio as a Markdown table (bench/startup_table).
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build-bench, 10)
#
# The display is chosen by Xvfb itself (-displayfd), so displays that others use
# are never touched; BENCH_DISPLAY=N asks for display :N instead, for machines
# where each user has a range of display numbers. Every run is killed once it
# has drawn: the program never reaches its closing handler, so no browser is
# started (BROWSER=true besides).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-10}
first_frame=$build/bench/first_frame
startup_table=$build/bench/startup_table
programs=("$build/app/tavrin" "$build/bench/floor")
titles=("TavrinV2.0" "TavrinFloor")
names=("Tavrin" "Floor")
for f in "$first_frame" "$startup_table" "${programs[@]}"; do
  [[ -x $f ]] || { echo "startup.sh: $f is missing; build $build first" >&2; exit 1; }
done

if [[ -n ${BENCH_DISPLAY:-} ]]; then
  display_args=(":$BENCH_DISPLAY" -displayfd 1)
else
  display_args=(-displayfd 1)
fi
coproc XVFB { exec Xvfb "${display_args[@]}" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null; }
xvfb_pid=$XVFB_PID
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
# Xvfb writes the display number once it accepts clients. Without -noreset it
# would reset, and refuse clients for a moment, each time the last one leaves.
read -r -t 30 display <&"${XVFB[0]}" || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT
export DISPLAY=":$display" BROWSER=true XDG_RUNTIME_DIR=$runtime
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

samples=$(mktemp -p "$runtime")
# A first launch of each warms the page cache; it is not counted.
for i in 0 1; do "$first_frame" "${titles[$i]}" "${programs[$i]}" >/dev/null; done
for ((run = 0; run < runs; run++)); do
  # Both orders in turn, so that neither always comes first.
  if ((run % 2 == 0)); then order=(0 1); else order=(1 0); fi
  for i in "${order[@]}"; do
    sample=$("$first_frame" "${titles[$i]}" "${programs[$i]}")
    echo "$i $sample" >>"$samples"
  done
done

echo "Xvfb :$display, 1280×1024×24; $runs launches each, taking turns; medians (p10–p90)."
echo
"$startup_table" <"$samples"
