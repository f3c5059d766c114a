#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both windows centred on the screen by their outer frame, as the window manager draws it:
#   centring.sh PROGRAM DRIVER openbox|none
set -euo pipefail
program=$1 driver=$2 manager=$3
width=1024 height=768

source "$(dirname "$0")/../support/virtual_display.sh"

start_xvfb "${width}x${height}"
if [[ $manager == openbox ]]; then start_window_manager; fi

set +e
out=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb TAVRIN_DRIVE=centre \
  XDG_RUNTIME_DIR="$work/runtime" LD_PRELOAD="$driver" PATH="$work/bin:$PATH" BROWSER=true \
  ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 timeout 60 "$program" 2>&1)
rc=$?
set -e
echo "$out"
[[ $rc -eq 0 ]] || { echo "FAIL: the program ended with $rc"; exit 1; }
! grep '^drive: FAIL' <<<"$out" || exit 1
frames=$(grep '^drive: frame of ' <<<"$out") || { echo "FAIL: no frames reported"; exit 1; }
[[ $(wc -l <<<"$frames") -eq 2 ]] || { echo "FAIL: expected two windows"; exit 1; }
awk -v W=$width -v H=$height -v framed=$([[ $manager == openbox ]] && echo 1 || echo 0) '
  { x = $(NF-3); y = $(NF-2); w = $(NF-1); h = $NF
    dx = x - (W - w) / 2; dy = y - (H - h) / 2
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) { print "FAIL: off centre by " dx ", " dy ": " $0; bad = 1 }
    if (framed && (w != 606 && w != 440)) { print "FAIL: no frame drawn around " $0; bad = 1 } }
  END { exit bad }' <<<"$frames"
echo PASS
