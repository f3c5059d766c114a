# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ source that defines kToolkitStyleSheet: the style sheets in FILES
# ("|" between them) one after another, without their comments, which the program has no use
# for. cmake -DOUTPUT= -DFILES= -P style_sheet.cmake
string(REPLACE "|" ";" files "${FILES}")
set(rules "")
foreach(file IN LISTS files)
  file(READ ${file} text)
  string(APPEND rules "${text}")
endforeach()
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" rules "${rules}")
set(names)
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  list(APPEND names ${name})
endforeach()
list(JOIN names ", " names)
if(rules MATCHES "\\)css\"")
  message(FATAL_ERROR "a style sheet holds )css\", which ends the literal it is written into")
endif()
file(WRITE ${OUTPUT}.tmp
     "// Generated from ${names}; do not edit.\n"
     "extern const char kToolkitStyleSheet[];\n"
     "const char kToolkitStyleSheet[] = R\"css(\n${rules})css\";\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
