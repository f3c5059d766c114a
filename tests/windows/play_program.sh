# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after ../support/virtual_display.sh by the tests that play the Windows program under
# Wine ($wineRun) on a display of their own.

# answer_a_question: answers the main window's question with real key presses and sets $solved
# to the answer that moved the solved counter.
answer_a_question() {
  local window X Y counter answer
  window=$(main_window 60)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  # Wine's top-level X window is the client area; the solved counter sits at (425, 286) in it.
  # xwininfo, as xdotool's position is off by the frame once the window manager has framed it.
  read -r X Y < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
  counter="53x24+$((X + 425))+$((Y + 286))"
  import -window root -crop "$counter" "$work/before.png"
  # The question's answer is not known from outside: try each until the solved counter moves.
  # A wrong one shows the dog for a second and clears the box.
  for answer in {1..20}; do
    xdotool type --delay 30 "$answer"
    xdotool key Return
    sleep 1.6
    import -window root -crop "$counter" "$work/after.png"
    if ! compare -metric AE "$work/before.png" "$work/after.png" null: 2>/dev/null; then
      solved=$answer
      return 0
    fi
  done
  fail "no answer from 1 to 20 moved the solved counter"
}

# play_program EXE ADDRESS: EXE started bare under Wine on a display of its own, a question
# answered, closed with Escape with exit code 0, and ADDRESS handed to the system's browser.
play_program() {
  # Wine's shell hands web addresses to the browsers listed here: the stand-in writes them down.
  "$wineRun" --bare reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/bin/xdg-open" /f >/dev/null
  start_xvfb
  export DISPLAY=$display
  # Without a window manager Wine waits two seconds for every window it hides.
  start_window_manager
  "$wineRun" --bare "$1" >"$work/tavrin.log" 2>&1 &
  local program=$!
  pids+=("$program")
  answer_a_question
  echo "answered $solved"
  close_with_escape "$program" 30
  expect_opened "$2" 1
  echo "the browser got $(cat "$work/opened")"
}
