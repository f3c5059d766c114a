# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real program: a scratch folder ($work) removed on exit
# together with every process whose id is added to $pids, a private runtime folder, a stand-in
# browser, and a virtual X display of the test's own.
work=$(mktemp -d)
pids=()
# A test may define undo_more to undo more on the way out, once its processes are gone; the
# test fails when that fails.
cleanup() {
  local rc=$?
  set +e
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  if declare -F undo_more >/dev/null && ! undo_more; then rc=1; fi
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

mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# The program hands the maker's address to the desktop's browser: the stand-in records it in
# $work/opened instead.
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
STUB
chmod +x "$work/bin/xdg-open"

# start_xvfb [WIDTHxHEIGHT]: sets $display and $XAUTHORITY. -displayfd lets the server pick a
# free display, so no other X server here is touched; the cookie keeps other clients on this
# machine (tests that guess a display number) off ours.
start_xvfb() {
  export XAUTHORITY=$work/Xauthority
  : >"$XAUTHORITY"
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  xauth -q add :0 . "$cookie"
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "${1:-1024x768}x24" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" 9>&- &
  local xvfbPid=$!
  pids+=("$xvfbPid")
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfbPid" 2>/dev/null || fail "Xvfb ended"
    sleep 0.1
  done
  display=:$(head -n 1 "$work/display")
  [[ $display =~ ^:[0-9]+$ ]] || fail "Xvfb reported no display"
  xauth -q add "$display" . "$cookie"
}

# start_window_manager: openbox on $display, ready to manage windows when this returns.
start_window_manager() {
  DISPLAY=$display openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # Openbox names its theme on the root window last; a window mapped before that may be left
  # unmanaged and never shown.
  for _ in $(seq 100); do DISPLAY=$display xprop -root _OB_THEME 2>/dev/null | grep -q '"' && break; sleep 0.1; done
  sleep 0.5
}

# main_window [SECONDS]: prints the X window id of the visible window titled TavrinV2.0,
# waiting up to SECONDS (30) for it.
main_window() {
  local window
  window=$(DISPLAY=$display timeout "${1:-30}" xdotool search --sync --onlyvisible --name '^TavrinV2\.0$' |
    head -n 1) || true
  [[ -n $window ]] || fail "no visible window titled TavrinV2.0 within ${1:-30} s"
  echo "$window"
}

# close_with_escape PID [SECONDS]: the program's main window is shown, takes the focus and
# closes on Escape, and the program ends with 0 within SECONDS (10). Escape goes to the focused
# window, as from a keyboard: sent to a window without the focus, xdotool would fall back to
# synthetic events and fail on the key release once the press has already closed the window.
close_with_escape() {
  local appPid=$1 seconds=${2:-10} window rc=0
  window=$(main_window 60)
  DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window" 2>"$work/xdotool.log" ||
    fail "window $window did not take the focus"
  DISPLAY=$display xdotool key Escape 2>>"$work/xdotool.log" || fail "xdotool key Escape"
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$appPid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$appPid" 2>/dev/null && fail "tavrin still runs $seconds s after Escape"
  wait "$appPid" || rc=$?
  [[ $rc -eq 0 ]] || fail "tavrin ended with exit code $rc after Escape"
}

# expect_opened ADDRESS 0|1: the stand-in browser got ADDRESS (1) or nothing at all (0). The
# program starts the opener detached, so it may still be on its way.
expect_opened() {
  if [[ $2 == 1 ]]; then
    for _ in $(seq 50); do
      grep -qF "$1" "$work/opened" 2>/dev/null && break
      sleep 0.1
    done
    grep -qF "$1" "$work/opened" 2>/dev/null || fail "closing did not open $1"
  else
    # The same time for a detached opener to show up before saying there was none.
    sleep 2
    [[ ! -e $work/opened ]] || fail "a build without the maker's page opened $(cat "$work/opened")"
  fi
}

# expect_keys_steps OUTPUT: the keys of drive_program.cpp's list round (TAVRIN_DRIVE=list) did
# what they should, each step reported in OUTPUT.
expect_keys_steps() {
  local step
  for step in "Escape closed the open range list alone" "Return in the open range list picked" \
    "answered: Return judges again" "Return on 关于 opened About" \
    "About closed by Escape, the answer box focused" "closed by Escape"; do
    grep -q "^drive: $step" <<<"$1" || fail "never got to '$step'"
  done
}
