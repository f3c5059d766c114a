#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with its accessibility bridge on a virtual X display in a D-Bus session of
# its own, and lets screen_reader.py look at it as a screen reader does:
#   screen_reader.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../support/virtual_display.sh"

start_xvfb

export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime PATH="$work/bin:$PATH" BROWSER=true
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS=detect_leaks=0
dbus-run-session -- sh -c '
  "$1" & program=$!
  timeout 90 /usr/bin/python3 "$2" tavrin; status=$?
  kill $program 2>/dev/null
  exit $status' sh "$program" "$here/screen_reader.py"
