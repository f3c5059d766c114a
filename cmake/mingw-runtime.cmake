# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# TAVRIN_MINGW_RUNTIME_DLLS: the MinGW-w64 runtime DLLs that every program of this build loads,
# found beside the compiler. The shipped program carries copies; the build tree's programs
# find them where they are.
include_guard(GLOBAL)

set(TAVRIN_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # The compiler answers with the bare name when it has no such file.
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}; is the MinGW-w64 runtime installed?")
  endif()
  # The folder without symbolic links, as Wine's Z: drive shows it; the file keeps its name.
  get_filename_component(dir "${path}" DIRECTORY)
  get_filename_component(dir "${dir}" REALPATH)
  list(APPEND TAVRIN_MINGW_RUNTIME_DLLS "${dir}/${dll}")
endforeach()
