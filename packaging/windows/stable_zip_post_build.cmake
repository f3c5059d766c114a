# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack once the zip is written: the zip written again from the same staged files with
# one time and mode for every entry, so that two builds of one source give the same bytes.
include(${CPACK_TAVRIN_SOURCE_DIR}/cmake/stable_zip.cmake)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    # The staged folder is the zip's one top folder, beside the zip.
    get_filename_component(top ${package} NAME_WLE)
    get_filename_component(folder ${package} DIRECTORY)
    if(NOT IS_DIRECTORY ${folder}/${top})
      message(FATAL_ERROR "no staged folder ${folder}/${top} for ${package}")
    endif()
    TavrinStableZip(${package} ${folder} ${CPACK_TAVRIN_SOURCE_DIR} ${top})
  endif()
endforeach()
