#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says how to run it and ends with -1 (255)
# instead of Qt's abort.
#
#   without_display.sh PROGRAM
set -u

program=$1
expected="tavrin: 载入启动窗口失败: no display (DISPLAY is not set); run it under a virtual display: xvfb-run -a tavrin"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
rc=$?
echo "$out"
if [ "$rc" -ne 255 ]; then
  echo "without_display.sh: exit code $rc, expected 255" >&2
  exit 1
fi
if [ "$out" != "$expected" ]; then
  echo "without_display.sh: expected: $expected" >&2
  exit 1
fi
