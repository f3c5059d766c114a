# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-built for Windows on Linux and tested: every test program and the program itself run
# under Wine, which CTest calls as the emulator. Included before any target is made, so that
# each one takes the emulator, and only when the tests are built: making the zip and the setup
# program needs neither Wine nor the test font.
find_program(TAVRIN_WINE wine REQUIRED)

# The build tree's programs find Qt's DLLs and plugins in the Qt prefix and MinGW's runtime
# DLLs beside the compiler; the shipped program carries its own copies instead.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-runtime.cmake)
set(runtimeDirs)
foreach(dll IN LISTS TAVRIN_MINGW_RUNTIME_DLLS)
  get_filename_component(dir "${dll}" DIRECTORY)
  list(APPEND runtimeDirs "${dir}")
endforeach()
list(REMOVE_DUPLICATES runtimeDirs)

# Wine sees the host's root as drive Z:.
function(tavrin_wine_path out path)
  string(REPLACE "/" "\\" path "Z:${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()
tavrin_wine_path(qtBinDir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
tavrin_wine_path(qtPluginDir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(TAVRIN_WINEPATH "${qtBinDir}")
foreach(dir IN LISTS runtimeDirs)
  tavrin_wine_path(dir "${dir}")
  string(APPEND TAVRIN_WINEPATH "\;${dir}")
endforeach()
find_path(TAVRIN_DEJAVU_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
tavrin_wine_path(TAVRIN_TEST_FONT_DIR "${TAVRIN_DEJAVU_DIR}")
set(TAVRIN_QT_PLUGIN_PATH "${qtPluginDir}")
set(TAVRIN_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
