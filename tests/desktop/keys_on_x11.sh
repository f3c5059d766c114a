#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Real keys on X11, typed through the X server under openbox as a keyboard types them, driven
# by drive_program.cpp's list round: Escape and Return in the open range list, Return in the
# answer box and on the focused 关于, Escape in About and on the main window.
#   keys_on_x11.sh PROGRAM DRIVER
set -euo pipefail
program=$1 driver=$2

source "$(dirname "$0")/../support/virtual_display.sh"

start_xvfb
start_window_manager

set +e
out=$(env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb TAVRIN_DRIVE=list \
  TAVRIN_SEAT_DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" LD_PRELOAD="$driver" \
  PATH="$work/bin:$PATH" BROWSER=true ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
  timeout 90 "$program" 2>&1)
rc=$?
set -e
echo "$out"
[[ $rc -eq 0 ]] || fail "the program ended with $rc"
! grep '^drive: FAIL' <<<"$out" || exit 1
expect_keys_steps "$out"
echo PASS
