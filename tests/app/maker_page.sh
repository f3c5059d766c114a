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

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-maker-page.XXXXXX")
xvfbPid='' appPid=''
cleanup() {
  local rc=$?
  set +e
  [[ -n $appPid ]] && kill "$appPid" 2>/dev/null && wait "$appPid" 2>/dev/null
  [[ -n $xvfbPid ]] && kill "$xvfbPid" 2>/dev/null && wait "$xvfbPid" 2>/dev/null
  rm -rf "$work"
  exit $rc
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- ${log##*/}" >&2; cat "$log" >&2; }
  done
  exit 1
}

help=$("$program" --help)
if [[ $opens == 1 ]]; then
  grep -qF "open the maker's page, $maker" <<<"$help" || fail "--help does not say that it opens $maker"
else
  grep -qF "never opens the maker's page" <<<"$help" || fail "--help does not say that this build never opens it"
fi

# -displayfd lets the server pick a free display; the cookie keeps other clients off it.
export XAUTHORITY=$work/Xauthority
: >"$XAUTHORITY"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 1024x768x24 -nolisten tcp \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfbPid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfbPid" 2>/dev/null || fail "Xvfb ended"
  sleep 0.1
done
display=:$(head -n 1 "$work/display")
[[ $display =~ ^:[0-9]+$ ]] || fail "Xvfb reported no display"
xauth -q add "$display" . "$cookie"

mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
STUB
chmod +x "$work/bin/xdg-open"

env -i DISPLAY="$display" XAUTHORITY="$XAUTHORITY" PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 BROWSER=true ASAN_OPTIONS=detect_leaks=0 \
  "$program" >"$work/tavrin.log" 2>&1 &
appPid=$!

window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^TavrinV2\.0$' |
  head -n 1) || true
[[ -n $window ]] || fail "no visible window titled TavrinV2.0 within 30 s"
DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window" 2>"$work/xdotool.log" ||
  fail "window $window did not take the focus"
DISPLAY=$display xdotool key Escape 2>>"$work/xdotool.log" || fail "xdotool key Escape"
for _ in $(seq 100); do
  kill -0 "$appPid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$appPid" 2>/dev/null && fail "tavrin still runs 10 s after Escape"
rc=0
wait "$appPid" || rc=$?
appPid=''
[[ $rc -eq 0 ]] || fail "tavrin ended with exit code $rc after Escape"

if [[ $opens == 1 ]]; then
  # The opener is started detached and may still be writing.
  for _ in $(seq 50); do
    grep -qF "$maker" "$work/opened" 2>/dev/null && break
    sleep 0.1
  done
  grep -qF "$maker" "$work/opened" 2>/dev/null || fail "closing did not open $maker"
  echo "closed with Escape: exit code 0, opened $(cat "$work/opened")"
else
  # Give a detached opener the same time to show up before saying there was none.
  sleep 2
  [[ ! -e $work/opened ]] || fail "this build opened $(cat "$work/opened")"
  echo "closed with Escape: exit code 0, no page opened"
fi
