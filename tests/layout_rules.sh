#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The include rules of the tree, checked so that they stay kept:
# - the toolkit binding (ui/toolkit) includes nothing of the program: no drill/,
#   assets/, app/, windows/ header and not the program's ids.h;
# - tests and benchmarks include the toolkit only through its public headers
#   (toolkit/...); its private headers live in ui/toolkit/src;
# - the drill includes no window of the program and no Qt widget header;
# - no CMake file wraps a symbol at link time.
#
#   layout_rules.sh SOURCE_DIR
set -u
cd "$1" || exit 2
status=0

# Prints the offending lines under a heading; fails the run if there are any.
report() {
  if [ -n "$2" ]; then
    echo "layout rule broken: $1"
    echo "$2"
    status=1
  fi
}

report "the toolkit includes the program" \
  "$(grep -rnE '#include *["<](drill/|assets/|app/|windows/|ids\.h)' ui/toolkit)"

private=$(ls ui/toolkit/src | grep '\.h$' | sed 's/\./\\./g' | paste -sd'|' -)
report "a test or benchmark includes a private toolkit header" \
  "$(grep -rnE "#include *[\"<]([^\"<>]*/)?($private)[\">]" tests bench)"
report "a test or benchmark reaches into the toolkit's private folder" \
  "$(grep -rn 'toolkit/src' tests bench --include=CMakeLists.txt --include='*.cmake')"

report "the drill includes a window or a Qt widget header" \
  "$(grep -rnE '#include *["<](windows/|QtWidgets/|Q(Widget|Application|LineEdit|Label|PushButton|ComboBox|GroupBox|MessageBox|Dialog|AbstractButton)[">])' drill)"

report "a CMake file wraps a symbol at link time" \
  "$(find . -path './build*' -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print |
     xargs grep -n -e '--wrap' 2>/dev/null)"

exit $status
