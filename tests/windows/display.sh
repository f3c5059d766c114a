# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the Wine tests: a display of their own, and the program's main window on it.

# StartDisplay: starts Xvfb on the first free display of :150 to :159 and exports DISPLAY.
StartDisplay() {
  local n
  for n in {150..159}; do
    [[ -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp &>/dev/null &
    xvfbPid=$!
    local tries
    for tries in {1..50}; do
      kill -0 "$xvfbPid" 2>/dev/null || break
      if xdpyinfo -display ":$n" &>/dev/null; then
        export DISPLAY=:$n
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfbPid" 2>/dev/null || true
  done
  echo "no free display among :150 to :159" >&2
  return 1
}

StopDisplay() {
  [[ -n ${xvfbPid:-} ]] && kill "$xvfbPid" 2>/dev/null || true
}

# MainWindow: prints the X window id of the window captioned "TavrinV2.0", waiting up to 60 s.
MainWindow() {
  local tries id
  for tries in {1..120}; do
    id=$(xdotool search --onlyvisible --name '^TavrinV2\.0$' 2>/dev/null | head -n1 || true)
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  echo "no window named TavrinV2.0 appeared" >&2
  return 1
}

# WaitExit pid seconds: waits for the program and sets exitCode, or fails on timeout. Called
# in the shell that started the program, which alone can collect its exit code.
WaitExit() {
  local pid=$1 tries
  for ((tries = 0; tries < $2 * 10; tries++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exitCode=0
      wait "$pid" || exitCode=$?
      return 0
    fi
    sleep 0.1
  done
  echo "the program did not end within $2 s" >&2
  return 1
}
