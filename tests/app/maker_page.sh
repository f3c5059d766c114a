#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on an X server of its own, closes the main window with Escape and
# checks what it handed to the desktop's opener: the maker's page when the build opens it
# (TAVRIN_OPEN_MAKER_PAGE=ON), nothing at all when it does not. --help must say the same.
# Exits 77 (skipped) without Xvfb or xdotool.
# Usage: maker_page.sh PROGRAM MAKER_ADDRESS OPENS(0|1)
set -euo pipefail
program=$(realpath "$1") maker=$2 opens=$3
skip=77

for tool in Xvfb xdotool xauth; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit $skip; }
done

source "$(dirname "$0")/../support/virtual_display.sh"

help=$("$program" --help)
if [[ $opens == 1 ]]; then
  grep -qF "open the maker's page, $maker" <<<"$help" || fail "--help does not say that it opens $maker"
else
  grep -qF "never opens the maker's page" <<<"$help" || fail "--help does not say that this build never opens it"
fi

start_xvfb

env -i DISPLAY="$display" XAUTHORITY="$XAUTHORITY" PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 BROWSER=true ASAN_OPTIONS=detect_leaks=0 \
  "$program" >"$work/tavrin.log" 2>&1 &
appPid=$!
pids+=("$appPid")

close_with_escape "$appPid"

expect_opened "$maker" "$opens"
echo "closed with Escape: exit code 0, opened $(cat "$work/opened" 2>/dev/null || echo nothing)"
