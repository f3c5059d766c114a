#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# layout_rules.sh must pass on the tree and fail on a copy of it with any one
# rule broken: each row plants one violation (file, line added after line 5).
#
#   layout_rules_planted.sh SOURCE_DIR
set -u
source=$(cd "$1" && pwd) || exit 2
rules=$source/tests/layout_rules.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

sh "$rules" "$source" >/dev/null || { echo "the tree itself breaks a layout rule"; status=1; }

fresh_copy() {
  rm -rf "$work/tree"
  mkdir "$work/tree"
  (cd "$source" && tar cf - app forms drill toolkit assets tests bench fuzz) | (cd "$work/tree" && tar xf -)
}

while IFS='|' read -r file line; do
  [ -n "$file" ] || continue
  fresh_copy
  mkdir -p "$(dirname "$work/tree/$file")"
  [ -f "$work/tree/$file" ] || printf '\n\n\n\n\n' >"$work/tree/$file"
  sed -i "5a\\
$line" "$work/tree/$file"
  if sh "$rules" "$work/tree" >/dev/null; then
    echo "not caught: $line in $file"
    status=1
  fi
done <<'ROWS'
toolkit/include/toolkit/form.h|#include <QWidget>
toolkit/include/toolkit/form.h|#include <emscripten/val.h>
toolkit/include/toolkit/form.h|#include "drill/state.h"
toolkit/qt/look.cpp|#include "drill/ids.h"
toolkit/qt/look.cpp|#include "forms/palette.h"
toolkit/qt/look.cpp|#include "assets/pictures.h"
toolkit/qt/planted.cpp|#include "toolkit_web/first_focus.h"
toolkit/shared/tab_order.cpp|#include <QWidget>
toolkit/shared/tab_order.cpp|#include <emscripten/val.h>
toolkit/shared/tab_order.cpp|#include "look.h"
toolkit/shared/wait.cpp|#include "registry.h"
toolkit/shared/wait.cpp|#include "drill/state.h"
toolkit/shared/wait.cpp|#include "toolkit_web/first_focus.h"
toolkit/testing/include/toolkit_testing/seams.h|#include "drill/state.h"
toolkit/testing/include/toolkit_testing/seams.h|#include <emscripten/val.h>
drill/answer.cpp|#include "toolkit_testing/seams.h"
forms/main_form.cpp|#include "toolkit_testing/seams.h"
drill/CMakeLists.txt|target_link_libraries(tavrin_drill PRIVATE tavrin_toolkit_testing)
app/CMakeLists.txt|target_link_libraries(tavrin PRIVATE tavrin_toolkit_stand_in)
drill/scene.cpp|#include "forms/main_form.h"
drill/scene.cpp|#include <QWidget>
drill/scene.cpp|#include "toolkit_web/picture_files.h"
forms/main_form.cpp|#include <emscripten/val.h>
forms/main_form.cpp|#include "program_assets.h"
forms/main_form.cpp|#include <QString>
tests/drill/tst_rules.cpp|#include "look.h"
tests/drill/tst_rules.cpp|#include "form_rows.h"
tests/toolkit/shared/tst_picture_check.cpp|#include "registry.h"
tests/toolkit/shared/tst_form_rows.cpp|#include "look.h"
tests/toolkit/qt/tst_answer_box.cpp|#include "answer_text.h"
fuzz/fuzz_answer_text.cpp|#include "look.h"
tests/drill/CMakeLists.txt|target_include_directories(tst_rules PRIVATE ${PROJECT_SOURCE_DIR}/toolkit/qt)
toolkit/qt/dispatch.cpp|#include "form_window.h"
drill/state.cpp|#include "drill/scene.h"
fuzz/CMakeLists.txt|target_link_options(fuzz_answer_text PRIVATE -Wl,--wrap=Wait)
ROWS

# Given a build folder, a source of the program compiled with the testing face on its include
# path fails the rules, and one without it passes.
fresh_copy
mkdir "$work/build"
for face in include testing/include; do
  cat >"$work/build/compile_commands.json" <<JSON
[{"directory": "$work/build", "file": "$work/tree/drill/answer.cpp",
  "command": "c++ -I$work/tree/toolkit/$face -c $work/tree/drill/answer.cpp"}]
JSON
  if sh "$rules" "$work/tree" "$work/build" >/dev/null; then
    [ "$face" = include ] || { echo "not caught: drill/answer.cpp compiled with toolkit/$face"; status=1; }
  else
    [ "$face" = include ] && { echo "caught though clean: drill/answer.cpp compiled with toolkit/$face"; status=1; }
  fi
done
exit $status
