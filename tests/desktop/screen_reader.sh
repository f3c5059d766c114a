#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind child's drill as a real screen reader speaks it: Orca, with its debug file (every line
# it would speak), in a D-Bus session of its own, and the program on a virtual X display driven
# by keys alone. Checks what is spoken at start, after a wrong and a right answer, on the way
# along the tab stops and when the About window opens:
#   screen_reader.sh PROGRAM
set -euo pipefail
program=$1

for tool in orca Xvfb xauth xdotool dbus-run-session script pgrep; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

if [[ -z ${TAVRIN_IN_SESSION:-} ]]; then
  source "$(dirname "$0")/../support/virtual_display.sh"
  start_xvfb
  export DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime PATH="$work/bin:$PATH" BROWSER=true
  # Orca keeps its settings under the home folder: a fresh one, its defaults.
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
  export ASAN_OPTIONS=detect_leaks=0 work
  TAVRIN_IN_SESSION=1 dbus-run-session -- "$0" "$@"
  exit
fi

# Inside the session: Orca, then the program, each ended on the way out.
spoken=$work/orca.debug
pids=()
# Orca may be deep in a call that ignores SIGTERM; it has nothing to save. Orca is ended first, so
# that script(1), its parent, reaps it: a dead Orca left unreaped still counts as running, and the
# next Orca would refuse to start.
orca=
stop_all() {
  set +e
  [[ -n $orca ]] && kill -9 "$orca" 2>/dev/null
  for _ in $(seq 100); do kill -0 "${pids[0]}" 2>/dev/null || break; sleep 0.1; done
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap stop_all EXIT
fail() {
  echo "FAIL: $*"
  [[ -n ${TAVRIN_KEEP:-} ]] && cp -r "$work" "$TAVRIN_KEEP"
  echo "--- what Orca said"
  grep -a 'SPEECH OUTPUT' "$spoken" 2>/dev/null || true
  exit 1
}

# The lines Orca has spoken, without its time stamps and voice settings.
said() {
  grep -a 'SPEECH OUTPUT:' "$spoken" 2>/dev/null | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?\{'established.*$//"
}
# await TEXT: waits until Orca has spoken a line holding TEXT after the first $heard lines.
heard=0
# A busy machine slows Orca down to seconds per event.
await() {
  for _ in $(seq 600); do
    if said | tail -n +$((heard + 1)) | grep -qF -- "$1"; then
      heard=$(said | grep -nF -- "$1" | awk -F: -v from="$heard" '$1 > from { print $1; exit }')
      return 0
    fi
    sleep 0.1
  done
  fail "Orca never said '$1'"
}
# The line Orca spoke last that holds TEXT.
last_said() { said | grep -F -- "$1" | tail -n 1; }

# What the spoken question asks for: the sum, or the covered group's size.
answer_to() {
  local question=$1 n
  if [[ $question =~ 第一组([0-9]+)个.*第二组([0-9]+)个 ]]; then
    echo $((BASH_REMATCH[1] + BASH_REMATCH[2]))
  elif [[ $question =~ 第二组([0-9]+)个.*一共([0-9]+)个 ]]; then
    echo $((BASH_REMATCH[2] - BASH_REMATCH[1]))
  else
    fail "no question in '$question'"
  fi
}

# No speech server: what Orca would say still goes to its debug file. Orca leaves that file to
# Python's buffer, which holds back its last lines for as long as it is idle; written to a
# terminal it goes out line by line, and script(1) keeps what the terminal shows.
# Orca refuses to start while any other Orca of the same user runs, in any session: one of another
# test run may still be ending.
for _ in $(seq 600); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 0.1
done
pgrep -u "$(id -u)" -x orca >/dev/null && fail "another Orca of this user still runs: $(pgrep -a -u "$(id -u)" -x orca)"
script -qfec "exec orca --disable speech --user-prefs '$work/orca' --debug-file=/dev/tty" "$spoken" \
  >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 600); do
  orca=$(pgrep -P "${pids[-1]}" -x orca) && break
  sleep 0.1
done
for _ in $(seq 600); do
  grep -aq 'Startup complete' "$spoken" 2>/dev/null && break
  grep -aq 'already running' "$spoken" 2>/dev/null && break
  sleep 0.1
done
grep -aq 'Startup complete' "$spoken" 2>/dev/null || fail "Orca did not start: $(grep -a 'already running' "$spoken")"

"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)

# At start: the window, then the answer box with the question.
await 'TavrinV2.0 frame'
await '得数 text'
await '一共'
question=$(last_said '一共')
echo "start: $question"
right=$(answer_to "$question")

# Keys go to the window that has the focus, as from a keyboard.
xdotool type --delay 50 "$((right + 1))"
xdotool key Return
await 'notification 错了，再试一次'
echo "wrong: $(last_said '错了')"
# The box takes a new answer once the mark has gone.
for _ in $(seq 600); do
  grep -aq 'showing \[notification | 错了，再试一次\] (0' "$spoken" && break
  sleep 0.1
done

xdotool type --delay 50 "$right"
xdotool key Return
await 'notification 对了'
await 'notification 下一题'
next=$(last_said '下一题')
echo "right: $(last_said '对了') / $next"
answer_to "$next" >/dev/null

# Tab goes along the screen from the answer box: the judge button on its right, then the range
# and the three buttons under it, left to right.
for stop in '判断 push button' 'combo box' '换种水果 push button' '归零 push button' \
  '关于 push button'; do
  xdotool key Tab
  await "$stop"
done

# The About window opens with its text read out.
xdotool key space
await '关于 dialog 本程序完全免费'
echo "About: $(last_said '关于 dialog')"

# Escape closes the About window, and then the main window; the program ends well.
xdotool key Escape
await 'TavrinV2.0 frame'
xdotool key Escape
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program still runs 10 s after Escape"
rc=0
wait "$app" || rc=$?
[[ $rc -eq 0 ]] || fail "the program ended with $rc"
echo "PASS"
