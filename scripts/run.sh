#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program, or says how to when there is no display to show it on.
set -euo pipefail
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "tavrin needs a graphical display; without one, run it on a virtual display: xvfb-run -a make run" >&2
  exit 1
fi
exec "$@"
