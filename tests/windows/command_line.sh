#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# command_line.sh <tavrin.exe> <wine-run.sh> <version>
# tavrin.exe's text options with standard output and error redirected to pipes, as a script
# on Windows takes them: the text lands in the pipes (not in a console the program attached
# to), --help points to what Windows has, and an unknown option is an error with exit code 2.
set -euo pipefail
exe=$1 wineRun=$2 version=$3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

out=$("$wineRun" "$exe" --version 2>/dev/null | tr -d '\r')
[[ $out == "tavrin $version" ]] || fail "--version printed '$out'"

help=$("$wineRun" "$exe" --help 2>/dev/null | tr -d '\r')
grep -q '^Usage: tavrin' <<<"$help" || fail "--help printed no usage: $help"
grep -qF 'licenses folder beside tavrin.exe' <<<"$help" || fail "--help does not point to the licence texts"
! grep -q 'tavrin(6)' <<<"$help" || fail "--help names a manual page that Windows does not have"

rc=0
err=$("$wineRun" "$exe" --no-such-option 2>&1 >/dev/null | tr -d '\r') || rc=$?
[[ $rc == 2 ]] || fail "an unknown option ended with $rc, not 2"
grep -q "^tavrin: .*--no-such-option" <<<"$err" || fail "an unknown option printed '$err'"
echo "--version, --help and an option error reach redirected output"
