#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# WebKitGTK's MiniBrowser as WebKitWebDriver starts it. In automation mode MiniBrowser now and
# then dies of a segmentation fault within its first second, before the session exists; the
# driver would then wait for it for ever, and a second MiniBrowser does not join the session.
# So the driver is ended with it, which fails the session at once and lets the test (Browser in
# browser.py) start another. Any other ending is passed on.
minibrowser=/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser
started=$SECONDS
"$minibrowser" "$@" &
child=$!
trap 'kill "$child" 2>/dev/null' TERM INT
wait "$child"
rc=$?
# 139: ended by SIGSEGV.
if [[ $rc -eq 139 && $((SECONDS - started)) -le 3 ]]; then
  echo "minibrowser.sh: MiniBrowser crashed as it started; ending WebKitWebDriver ($PPID)" >&2
  kill "$PPID"
fi
exit "$rc"
