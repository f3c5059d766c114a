# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program: its resources, the folder it runs from (the program, the Qt and MinGW
# DLLs and the Qt plugins it loads, the licence texts), and the two ways it is handed out, a
# portable zip, a setup program and a Windows Installer package.

# The Windows Installer package is made from the zip, with msitools' wixl and msibuild.
find_program(TAVRIN_WIXL wixl REQUIRED)
find_program(TAVRIN_MSIBUILD msibuild REQUIRED)

# The DLL list, -print-file-name and the flags of the whole build are MinGW-w64's.
if(NOT MINGW)
  message(FATAL_ERROR "Windows builds are made with MinGW-w64 (cmake/mingw-toolchain.cmake, "
                      "see scripts/windows/build.sh); ${CMAKE_CXX_COMPILER_ID} is not supported")
endif()

# tavrin.ico is assets/icons/hicolor/48x48/apps/org.example.tavrin.png converted with
# ImageMagick (convert org.example.tavrin.png tavrin.ico).
set(TAVRIN_RC_ICON ${CMAKE_CURRENT_LIST_DIR}/tavrin.ico)
set(TAVRIN_RC_VERSION "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(TAVRIN_RC_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(TAVRIN_RC_MANIFEST
    "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${CMAKE_CURRENT_LIST_DIR}/tavrin.manifest\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/tavrin.rc.in tavrin.rc @ONLY)
target_sources(tavrin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tavrin.rc)
# A GUI program: no console window beside the main window.
set_target_properties(tavrin PROPERTIES WIN32_EXECUTABLE ON)

# What tavrin.exe loads: Qt's three modules, the Windows platform, the native style, the two
# picture formats of its assets, and the MinGW runtime under all of them. Qt finds plugins in
# these folders beside the program.
set(qtModules Qt6::Core Qt6::Gui Qt6::Widgets)
set(qtPlugins
    Qt6::QWindowsIntegrationPlugin platforms
    Qt6::QWindowsVistaStylePlugin styles
    Qt6::QGifPlugin imageformats
    Qt6::QJpegPlugin imageformats)
# The DLLs as installed, relative to the prefix: these and nothing else get stripped, so an
# install into a folder shared with other programs leaves their files alone.
set(copiedDlls)
foreach(module IN LISTS qtModules)
  install(FILES $<TARGET_FILE:${module}> DESTINATION .)
  list(APPEND copiedDlls $<TARGET_FILE_NAME:${module}>)
endforeach()
while(qtPlugins)
  list(POP_FRONT qtPlugins plugin folder)
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
  list(APPEND copiedDlls ${folder}/$<TARGET_FILE_NAME:${plugin}>)
endwhile()
include(${PROJECT_SOURCE_DIR}/cmake/mingw-runtime.cmake)
install(FILES ${TAVRIN_MINGW_RUNTIME_DLLS} DESTINATION .)
foreach(dll IN LISTS TAVRIN_MINGW_RUNTIME_DLLS)
  get_filename_component(name "${dll}" NAME)
  list(APPEND copiedDlls ${name})
endforeach()
# Only the program is stripped by install(TARGETS); the copied DLLs carry their symbol tables.
install(CODE "
  foreach(dll IN ITEMS ${copiedDlls})
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")

# The licence texts: the program's own, its font's, and Qt's with where its source is to be had.
set(qtNotices ${QT6_INSTALL_PREFIX}/share/tavrin-notices)
if(EXISTS ${qtNotices}/debian-source)
  file(READ ${qtNotices}/debian-source TAVRIN_QT_SOURCE)
  string(STRIP "${TAVRIN_QT_SOURCE}" TAVRIN_QT_SOURCE)
else()
  message(FATAL_ERROR "Qt at ${QT6_INSTALL_PREFIX} was not built by scripts/windows/build-qt.sh: "
                      "it lacks the notices that ship with its DLLs")
endif()
string(REPLACE " " ";" qtSourceParts "${TAVRIN_QT_SOURCE}")
list(GET qtSourceParts 1 TAVRIN_QT_DEBIAN_VERSION)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README-Qt.txt.in README-Qt.txt @ONLY)
set(licenceDir licenses)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
  set(TAVRIN_GPL_TEXT ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
else()
  set(TAVRIN_GPL_TEXT /usr/share/common-licenses/GPL-3)
endif()
install(FILES ${TAVRIN_GPL_TEXT} DESTINATION ${licenceDir} RENAME GPL-3.0-or-later.txt)
install(FILES ${qtNotices}/LGPL-3.0-only.txt ${qtNotices}/Qt-third-party.txt
              ${CMAKE_CURRENT_BINARY_DIR}/README-Qt.txt
        DESTINATION ${licenceDir})
# The program's font is built into tavrin.exe.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/OFL-1.1.txt DESTINATION ${licenceDir})

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stable_zip_post_build.cmake)
# CPack hands its scripts the CPACK_ variables alone.
set(CPACK_TAVRIN_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PACKAGE_FILE_NAME tavrin-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tavrin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tavrin)
set(CPACK_NSIS_DISPLAY_NAME "塔文口算")
set(CPACK_NSIS_PACKAGE_NAME "塔文口算")
# The address the program opens (the toolkit's shell open puts http:// before the bare host
# name, and the shell adds the slash), so that Apps & features and the program agree.
set(CPACK_NSIS_URL_INFO_ABOUT http://${TAVRIN_MAKER_ADDRESS}/)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${TAVRIN_RC_ICON})
set(CPACK_NSIS_MUI_UNIICON ${TAVRIN_RC_ICON})
set(CPACK_RESOURCE_FILE_LICENSE ${TAVRIN_GPL_TEXT})
# Our own NSIS script in place of CPack's, for per-user or all-users set-up and one
# Start-menu entry.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
# Two builds of one source give the same program file and DLLs: the linker writes no time into
# tavrin.exe, and strip, which writes the time it runs into every file it strips, is given the
# release's time as SOURCE_DATE_EPOCH, as the zip is (TavrinStableZip).
target_link_options(tavrin PRIVATE -Wl,--no-insert-timestamp)
include(${PROJECT_SOURCE_DIR}/cmake/stable_zip.cmake)
TavrinReleaseEpoch(releaseEpoch ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-per-generator.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "  set(ENV{SOURCE_DATE_EPOCH} ${releaseEpoch})\n"
     "endif()\n"
     "if(CPACK_GENERATOR STREQUAL \"NSIS\")\n"
     "  set(CPACK_PACKAGE_FILE_NAME \"${CPACK_PACKAGE_FILE_NAME}-setup\")\n"
     "endif()\n")

# The Windows Installer package, for managed roll-out: made from the zip by
# build-windows/make-msi.sh (scripts/windows/build.sh and the tests call it).
configure_file(${CMAKE_CURRENT_LIST_DIR}/msi/make-msi.sh.in ${CMAKE_BINARY_DIR}/make-msi.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
