# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the web site into SITE from the built program in PROGRAM and the tree in SOURCE,
# then ZIP of it. cmake -DSOURCE= -DPROGRAM= -DSITE= -DZIP= -P make_site.cmake
set(web ${SOURCE}/app/web/site)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/icons ${SITE}/pictures)

# The page's scripts and the program's code carry the start of their SHA-256 in their names:
# a page names exactly the script and the code that were built with it, and no cache on the
# way can hand it another build's under that name.
function(write_named stem extension content result)
  string(SHA256 hash "${content}")
  string(SUBSTRING ${hash} 0 12 hash)
  set(name ${stem}.${hash}.${extension})
  file(WRITE ${SITE}/${name} "${content}")
  set(${result} ${name} PARENT_SCOPE)
endfunction()

file(SHA256 ${PROGRAM}/tavrin.wasm hash)
string(SUBSTRING ${hash} 0 12 hash)
set(WASM_FILE tavrin.${hash}.wasm)
file(COPY_FILE ${PROGRAM}/tavrin.wasm ${SITE}/${WASM_FILE})
# Every function of the script runs on the first visit: this hint has Chromium compile them
# while the script streams in rather than one by one as the program starts.
file(READ ${PROGRAM}/tavrin.js script)
write_named(tavrin js "//# allFunctionsCalledOnLoad\n${script}" SCRIPT_FILE)
file(READ ${web}/loading.js.in text)
string(CONFIGURE "${text}" text @ONLY)
write_named(loading js "${text}" LOADING_FILE)
# What the start script shares with the program, which the build writes beside the program
# from the program's own code (site_numbers.cpp).
if(NOT EXISTS ${PROGRAM}/site_numbers.json)
  message(FATAL_ERROR "${PROGRAM}/site_numbers.json is missing: the build writes it beside the "
                      "program")
endif()
file(READ ${PROGRAM}/site_numbers.json SITE_NUMBERS)
string(STRIP "${SITE_NUMBERS}" SITE_NUMBERS)
file(READ ${web}/start.js.in text)
string(CONFIGURE "${text}" text @ONLY)
write_named(start js "${text}" START_FILE)
file(READ ${web}/offline.js text)
write_named(offline js "${text}" OFFLINE_FILE)

file(COPY ${web}/manifest.webmanifest DESTINATION ${SITE})
# The page's style sheet: its own rules, then those of the page the toolkit holds its windows
# in, without their comments, as the toolkit's sheet has them.
file(READ ${web}/tavrin.css text)
file(READ ${SOURCE}/toolkit/web/page.css page)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" page "${page}")
file(WRITE ${SITE}/tavrin.css "${text}${page}")
file(COPY ${SOURCE}/assets/font/TavrinUI-Regular.woff2 ${SOURCE}/assets/font/TavrinUI-Bold.woff2
     ${SOURCE}/assets/font/TavrinUI-Notes.woff2 DESTINATION ${SITE}/fonts)
file(COPY ${SOURCE}/assets/icons/web/icon-192.png ${SOURCE}/assets/icons/web/icon-512.png
     DESTINATION ${SITE}/icons)
# Every picture: the designed size as the program's own GIF or JPEG, which it draws from on
# screens of one device pixel per pixel and falls back to on any other; the renders at twice
# and three times that size for denser screens, as WebP. A picture with a drawing (SVG), the
# brace, is drawn from it at every size and density, and needs no renders.
file(GLOB pictures ${SOURCE}/assets/pictures/*.gif ${SOURCE}/assets/pictures/*.jpg
     ${SOURCE}/assets/pictures/*.webp ${SOURCE}/assets/pictures/*.svg)
list(FILTER pictures EXCLUDE REGEX "@[23]x\\.jpg$")
file(GLOB drawings RELATIVE ${SOURCE}/assets/pictures ${SOURCE}/assets/pictures/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "\\.svg$" "" stem ${drawing})
  list(FILTER pictures EXCLUDE REGEX "/${stem}@[23]x\\.webp$")
endforeach()
file(COPY ${pictures} DESTINATION ${SITE}/pictures)
configure_file(${web}/index.html.in ${SITE}/index.html @ONLY)
# The licences of the program and of its font travel with it.
file(COPY ${SOURCE}/LICENSES/GPL-3.0-or-later.txt ${SOURCE}/LICENSES/OFL-1.1.txt
     DESTINATION ${SITE}/LICENSES)

# The service worker's list of this deployment: every file with the start of its SHA-256, which
# the worker checks each response against before keeping it. The version, and with it the
# worker's cache, is a hash over that list and the worker's own code, so that a change to any
# file of the site or to the worker is a new version.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(entries)
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  list(APPEND entries "[\"${file}\", \"${hash}\"]")
endforeach()
list(JOIN entries ",\n  " SITE_FILES)

# The type the worker answers each kind of file as, whatever type the host sent. A browser
# refuses a style sheet or a script under a type not its own, so a file of a kind missing here
# stops the build rather than reaching visitors under none.
set(type_css "text/css; charset=utf-8")
set(type_gif image/gif)
set(type_html "text/html; charset=utf-8")
set(type_jpg image/jpeg)
set(type_js "text/javascript; charset=utf-8")
set(type_png image/png)
set(type_svg image/svg+xml)
set(type_txt "text/plain; charset=utf-8")
set(type_wasm application/wasm)
set(type_webmanifest application/manifest+json)
set(type_webp image/webp)
set(type_woff2 font/woff2)
set(kinds)
set(unknown)
foreach(file IN LISTS files)
  string(REGEX MATCH "\\.([^./]+)$" extension "${file}")
  if(extension AND DEFINED type_${CMAKE_MATCH_1})
    list(APPEND kinds ${CMAKE_MATCH_1})
  else()
    list(APPEND unknown ${file})
  endif()
endforeach()
if(unknown)
  list(JOIN unknown ", " unknown)
  message(FATAL_ERROR "make_site.cmake has no content type for ${unknown}: add its kind to the "
                      "table of types")
endif()
list(REMOVE_DUPLICATES kinds)
list(SORT kinds)
set(SITE_TYPES)
foreach(kind IN LISTS kinds)
  string(APPEND SITE_TYPES "\n  ${kind}: \"${type_${kind}}\",")
endforeach()
file(READ ${web}/service-worker.js.in worker)
string(SHA256 SITE_VERSION "${SITE_FILES}${worker}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
# Kept on installing: without the page, its scripts, the code, the pictures at their
# designed size (what every picture box falls back to offline) and the drawings (drawn at
# every density) a new version is not taken up; the rest of a first visit's files, the
# manifest, the small icon and the licences are kept when they arrive whole and cost only
# themselves when they do not. The renders are kept as the page uses them, the large icon
# when a browser fetches it to install the site, and the notes' face when a note is shown.
file(GLOB designed RELATIVE ${SITE} ${SITE}/pictures/*.gif ${SITE}/pictures/*.jpg
     ${SITE}/pictures/*.svg)
list(SORT designed)
set(needed index.html tavrin.css ${START_FILE} ${SCRIPT_FILE} ${WASM_FILE} ${LOADING_FILE} ${OFFLINE_FILE}
    ${designed})
file(GLOB_RECURSE wanted RELATIVE ${SITE} ${SITE}/fonts/* ${SITE}/icons/* ${SITE}/LICENSES/*)
list(REMOVE_ITEM wanted icons/icon-512.png fonts/TavrinUI-Notes.woff2)
list(SORT wanted)
list(PREPEND wanted manifest.webmanifest)
foreach(list needed wanted)
  list(TRANSFORM ${list} PREPEND "\"")
  list(TRANSFORM ${list} APPEND "\"")
endforeach()
list(JOIN needed ", " NEEDED_FILES)
list(JOIN wanted ", " WANTED_FILES)
configure_file(${web}/service-worker.js.in ${SITE}/service-worker.js @ONLY)

# The zip's bytes depend on the site alone (in a tree without CHANGELOG.md, as the update tests
# make, at the earliest time a zip holds).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/stable_zip.cmake)
TavrinStableZip(${ZIP} ${SITE} ${SOURCE})
