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
source "$(dirname "$0")/answer_question.sh"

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
answer_a_question
echo "answered $solved"

close_with_escape "$program" 30
expect_opened "http://$maker/" 1
echo "the browser got $(cat "$work/opened")"
