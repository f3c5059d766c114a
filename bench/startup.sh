#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times launch to the first drawn frame of the program's main window and of the
# floor window on a private Xvfb display, taking turns, and prints the medians
# and their ratio as a Markdown table.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build-bench, 10)
#
# The display is chosen by Xvfb itself (-displayfd), so displays that others use
# are never touched. Every run is killed once it has drawn: the program never
# reaches its closing handler, so no browser is started (BROWSER=true besides).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-10}
first_frame=$build/bench/first_frame
programs=("$build/app/tavrin" "$build/bench/floor")
titles=("TavrinV2.0" "TavrinFloor")
names=("Tavrin" "Floor")
for f in "$first_frame" "${programs[@]}"; do
  [[ -x $f ]] || { echo "startup.sh: $f is missing; build $build first" >&2; exit 1; }
done

coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null; }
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

echo "Xvfb :$display, 1280×1024×24; $runs launches each, taking turns; medians (min–max)."
echo
# Columns of $samples: who (0 Tavrin, 1 Floor), ms to map, ms to first frame, peak RSS KiB,
# RSS KiB, CPU ms.
awk '
  function median(who, col,   n, i, j, v, t) {
    n = 0
    for (i = 1; i <= rows; i++) if (w[i] == who) v[++n] = x[i, col]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    lo = v[1]; hi = v[n]
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function row(label, col, scale, unit,   t, tl, th, f) {
    t = median(0, col) / scale; tl = lo / scale; th = hi / scale
    f = median(1, col) / scale
    printf "| %s | %.1f %s (%.1f–%.1f) | %.1f %s (%.1f–%.1f) | %.2f× |\n", label, t, unit, tl, th, f, unit, lo / scale, hi / scale, t / f
  }
  { rows++; w[rows] = $1; for (c = 2; c <= 6; c++) x[rows, c] = $c }
  END {
    print "| Figure | Tavrin | Floor | Ratio |"
    print "|---|---|---|---|"
    row("launch to window mapped", 2, 1, "ms")
    row("launch to first drawn frame", 3, 1, "ms")
    row("CPU time used by the first frame", 6, 1, "ms")
    row("peak RSS at first frame", 4, 1024, "MiB")
    row("RSS at first frame", 5, 1024, "MiB")
  }' "$samples"
