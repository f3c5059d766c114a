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
source "$(dirname "$0")/play_program.sh"

unzip -q "$zip" -d "$work"
exe=$(echo "$work"/tavrin-*-win64/tavrin.exe)
[[ -f $exe ]] || fail "no tavrin.exe in the zip's folder"

play_program "$exe" "http://$maker/"
