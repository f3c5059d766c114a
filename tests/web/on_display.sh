#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb display, with a home and runtime folder of its own, for the
# browsers that draw into an X window (WebKitGTK's MiniBrowser); ends the display after it.
#   on_display.sh COMMAND [ARGUMENT]...
set -euo pipefail
source "$(dirname "$0")/../support/virtual_display.sh"
command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/setup.sh web-test)"
start_xvfb 1280x1024
# No screen reader bus to wait for.
DISPLAY=$display HOME=$work/home XDG_RUNTIME_DIR=$work/runtime NO_AT_BRIDGE=1 "$@"
