#!/usr/bin/env bash
# Runs the program with its accessibility bridge on a virtual X display in a D-Bus session of
# its own, and lets screen_reader.py look at it as a screen reader does:
#   screen_reader.sh PROGRAM DISPLAY
set -euo pipefail
program=$1 display=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done

export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime PATH="$work/bin:$PATH" BROWSER=true
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ASAN_OPTIONS=detect_leaks=0
dbus-run-session -- sh -c '
  "$1" & program=$!
  timeout 90 /usr/bin/python3 "$2" tavrin; status=$?
  kill $program 2>/dev/null
  exit $status' sh "$program" "$here/screen_reader.py"
