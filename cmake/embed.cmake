# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds files into the program as C++ byte strings, with no toolkit's resource system:
#
#   tavrin_embed_files(<target> <symbol> FILES <file>...)
#
# adds to <target> a generated source that defines
#   extern const std::string_view <symbol>[];      // the files' bytes, in the order given
#   extern const std::size_t <symbol>Count;
# Run as a script (cmake -P) it writes that source: -DOUTPUT= -DSYMBOL= -DFILES=a;b;...

function(tavrin_embed_files target symbol)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  set(files)
  foreach(file IN LISTS ARG_FILES)
    list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  string(REPLACE ";" "|" joined "${files}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DSYMBOL=${symbol} "-DFILES=${joined}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Building ${symbol} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND OUTPUT)
  string(REPLACE "|" ";" files "${FILES}")
  set(body "")
  foreach(file IN LISTS files)
    file(SIZE ${file} size)
    file(READ ${file} hex HEX)
    # 32 bytes a line, each byte a \x escape: a hex digit after an escape always starts the
    # next escape, never lengthens one.
    string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
           "\\1\"\n    \"" hex "${hex}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" hex "${hex}")
    get_filename_component(name ${file} NAME)
    string(APPEND body "    // ${name}\n    std::string_view{\"${hex}\", ${size}},\n")
  endforeach()
  list(LENGTH files count)
  file(WRITE ${OUTPUT}.tmp
       "// Generated from the files named below; do not edit.\n"
       "#include <cstddef>\n#include <string_view>\n\n"
       "// A whole file is one literal, longer than the least the standard makes compilers take.\n"
       "#ifdef __clang__\n#pragma clang diagnostic ignored \"-Woverlength-strings\"\n#endif\n\n"
       "extern const std::string_view ${SYMBOL}[];\n"
       "extern const std::size_t ${SYMBOL}Count;\n\n"
       "const std::string_view ${SYMBOL}[] = {\n${body}};\n"
       "const std::size_t ${SYMBOL}Count = ${count};\n")
  file(RENAME ${OUTPUT}.tmp ${OUTPUT})
endif()
