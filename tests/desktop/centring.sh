#!/usr/bin/env bash
# Both windows centred on the screen by their outer frame, as the window manager draws it:
#   centring.sh PROGRAM DRIVER DISPLAY openbox|none
set -euo pipefail
program=$1 driver=$2 display=$3 manager=$4
width=1024 height=768

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

Xvfb "$display" -screen 0 ${width}x${height}x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
if [[ $manager == openbox ]]; then
  DISPLAY=$display openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
fi

set +e
out=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb TAVRIN_DRIVE=centre \
  XDG_RUNTIME_DIR="$work/runtime" LD_PRELOAD="$driver" PATH="$work/bin:$PATH" BROWSER=true \
  ASAN_OPTIONS=detect_leaks=0 timeout 60 "$program" 2>&1)
rc=$?
set -e
echo "$out"
[[ $rc -eq 0 ]] || { echo "FAIL: the program ended with $rc"; exit 1; }
frames=$(grep '^drive: frame of ' <<<"$out") || { echo "FAIL: no frames reported"; exit 1; }
[[ $(wc -l <<<"$frames") -eq 2 ]] || { echo "FAIL: expected two windows"; exit 1; }
awk -v W=$width -v H=$height -v framed=$([[ $manager == openbox ]] && echo 1 || echo 0) '
  { x = $(NF-3); y = $(NF-2); w = $(NF-1); h = $NF
    dx = x - (W - w) / 2; dy = y - (H - h) / 2
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) { print "FAIL: off centre by " dx ", " dy ": " $0; bad = 1 }
    if (framed && (w != 606 && w != 440)) { print "FAIL: no frame drawn around " $0; bad = 1 } }
  END { exit bad }' <<<"$frames"
echo PASS
