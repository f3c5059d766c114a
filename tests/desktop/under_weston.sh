#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program natively on Wayland, inside weston, driven by drive_program.cpp:
#   under_weston.sh PROGRAM DRIVER headless       no input seat (weston's headless backend)
#   under_weston.sh PROGRAM DRIVER seat           weston on a virtual X display, which gives it a
#                                                 seat; also tries the caption bar and weston's
#                                                 maximise and fullscreen on both windows
#   under_weston.sh PROGRAM DRIVER list           with that seat: Escape and Return in the open
#                                                 range list, then on the main window and on
#                                                 its focused 关于
# Passes when the program shows its window, plays, opens and closes About (list: plays after the
# list) and exits with 0.
set -euo pipefail
program=$1 driver=$2 mode=$3

source "$(dirname "$0")/../support/virtual_display.sh"
export XDG_RUNTIME_DIR=$work/runtime

backend=(--backend=headless-backend.so)
if [[ $mode != headless ]]; then
  start_xvfb
  export DISPLAY=$display
  backend=(--backend=x11-backend.so --width=900 --height=700)
fi
socket=tavrin-test-$$
weston "${backend[@]}" --socket="$socket" --idle-time=0 --shell=desktop-shell.so \
  >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || { cat "$work/weston.log"; echo "FAIL: weston did not start"; exit 1; }

drive=play seatDisplay=
if [[ $mode != headless ]]; then
  drive=$([[ $mode == list ]] && echo list || echo title)
  # Real keys reach weston through its window on the X display, which must have the focus.
  westonWindow=$(timeout 20 xdotool search --sync --onlyvisible --class weston | head -n 1) ||
    fail "no weston window on $display"
  xdotool windowfocus --sync "$westonWindow" || fail "weston's window did not take the focus"
  seatDisplay=$display
fi
set +e
out=$(env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland TAVRIN_DRIVE=$drive \
  TAVRIN_SEAT_DISPLAY="$seatDisplay" \
  LD_PRELOAD="$driver" PATH="$work/bin:$PATH" BROWSER=true ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
  timeout 90 "$program" 2>&1)
rc=$?
set -e
echo "$out"
[[ $rc -eq 0 ]] || { echo "FAIL: the program ended with $rc"; exit 1; }
grep -q '^drive: FAIL' <<<"$out" && exit 1
if [[ $mode == list ]]; then
  expect_keys_steps "$out"
  echo "PASS"
  exit 0
fi
for step in "main window shown" "answered" "About window shown" "About window closed" "closed"; do
  grep -q "^drive: $step" <<<"$out" || { echo "FAIL: never got to '$step'"; exit 1; }
done
if [[ $mode == seat ]]; then
  for step in "caption bar" "TavrinV2.0 maximised" "TavrinV2.0 fullscreen" "关于 maximised" \
    "关于 fullscreen"; do
    grep -q "^drive: $step" <<<"$out" || { echo "FAIL: never got to '$step'"; exit 1; }
  done
fi
echo "PASS"
