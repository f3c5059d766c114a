#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program's life in short under valgrind memcheck on the offscreen
# platform: start-up, 100 questions, a wrong and a right answer, the drill
# buttons, the About window and shutdown (tests/app/leak_check.cpp). Fails on any
# memory error and on any definite leak not in scripts/valgrind.supp.
#
#   scripts/valgrind.sh [BUILD_DIR]     (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
driver=$build/tests/app/tavrin_leak_check
[[ -x $driver ]] || { echo "valgrind.sh: $driver is missing; build $build first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind.sh: valgrind is not installed (scripts/setup.sh ci)" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen BROWSER=true XDG_RUNTIME_DIR=$runtime

exec valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=1 --num-callers=40 \
  --suppressions="$root/scripts/valgrind.supp" "$driver"
