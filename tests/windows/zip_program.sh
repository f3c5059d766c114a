#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# zip_program.sh <zip> <wine-run.sh> <maker address>
# The portable zip as a Windows user gets it: unpacked, tavrin.exe started under Wine on a
# display of its own with nothing but what the zip holds, a question answered with real key
# presses, Escape, exit code 0, and the maker's page handed to the system's browser.
set -euo pipefail
zip=$1 wineRun=$2 maker=$3
source "$(dirname "$0")/../support/virtual_display.sh"

unzip -q "$zip" -d "$work"
exe=$(echo "$work"/tavrin-*-win64/tavrin.exe)
[[ -f $exe ]] || fail "no tavrin.exe in the zip's folder"

# Wine's shell hands web addresses to the browsers listed here: the stand-in writes them down.
"$wineRun" --bare reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/bin/xdg-open" /f >/dev/null

start_xvfb
export DISPLAY=$display
# Without a window manager Wine waits two seconds for every window it hides.
start_window_manager
"$wineRun" --bare "$exe" >"$work/tavrin.log" 2>&1 &
program=$!
pids+=("$program")
window=$(main_window 60)
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

# Wine's top-level X window is the client area; the solved counter sits at (425, 286) in it.
# xwininfo, as xdotool's position is off by the frame once the window manager has framed it.
read -r X Y < <(xwininfo -id "$window" |
  awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
counter="53x24+$((X + 425))+$((Y + 286))"
import -window root -crop "$counter" "$work/before.png"

# The question's answer is not known from outside: try each until the solved counter moves.
# A wrong one shows the dog for a second and clears the box.
solved=
for answer in {1..20}; do
  xdotool type --delay 30 "$answer"
  xdotool key Return
  sleep 1.6
  import -window root -crop "$counter" "$work/after.png"
  if ! compare -metric AE "$work/before.png" "$work/after.png" null: 2>/dev/null; then
    solved=$answer
    break
  fi
done
[[ -n $solved ]] || fail "no answer from 1 to 20 moved the solved counter"
echo "answered $solved"

close_with_escape "$program" 30
expect_opened "http://$maker/" 1
echo "the browser got $(cat "$work/opened")"
