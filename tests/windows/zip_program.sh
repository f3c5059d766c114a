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
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"

tmp=$(mktemp -d)
cleanup() {
  [[ -n ${program:-} ]] && kill "$program" 2>/dev/null || true
  StopDisplay
  rm -rf "$tmp"
}
trap cleanup EXIT

unzip -q "$zip" -d "$tmp"
exe=$(echo "$tmp"/tavrin-*-win64/tavrin.exe)
[[ -f $exe ]] || { echo "no tavrin.exe in the zip's folder" >&2; exit 1; }

# Wine's shell hands web addresses to the browsers listed here; this one writes them down.
cat >"$tmp/browser" <<BROWSER
#!/bin/sh
echo "\$1" >>"$tmp/opened"
BROWSER
chmod +x "$tmp/browser"
"$wineRun" --bare reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$tmp/browser" /f >/dev/null

StartDisplay
"$wineRun" --bare "$exe" &
program=$!
window=$(MainWindow)
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

# Wine's top-level X window is the client area; the solved counter sits at (425, 286) in it.
eval "$(xdotool getwindowgeometry --shell "$window")"
counter="53x24+$((X + 425))+$((Y + 286))"
import -window root -crop "$counter" "$tmp/before.png"

# The question's answer is not known from outside: try each until the solved counter moves.
# A wrong one shows the dog for a second and clears the box.
solved=
for answer in {1..20}; do
  xdotool type --delay 30 "$answer"
  xdotool key Return
  sleep 1.6
  import -window root -crop "$counter" "$tmp/after.png"
  if ! compare -metric AE "$tmp/before.png" "$tmp/after.png" null: 2>/dev/null; then
    solved=$answer
    break
  fi
done
[[ -n $solved ]] || { echo "no answer from 1 to 20 moved the solved counter" >&2; exit 1; }
echo "answered $solved"

xdotool key Escape
WaitExit "$program" 30
program=
[[ $exitCode == 0 ]] || { echo "tavrin.exe ended with $exitCode" >&2; exit 1; }

for tries in {1..50}; do
  [[ -s $tmp/opened ]] && break
  sleep 0.2
done
opened=$(cat "$tmp/opened" 2>/dev/null || true)
[[ $opened == "http://$maker"* ]] || { echo "the browser got '$opened', not http://$maker" >&2; exit 1; }
echo "the browser got $opened"
