# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the web site into SITE from the built program in PROGRAM and the tree in SOURCE,
# then ZIP of it. cmake -DSOURCE= -DPROGRAM= -DSITE= -DZIP= -P make_site.cmake
set(web ${SOURCE}/app/web/site)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/icons ${SITE}/pictures)

file(COPY ${PROGRAM}/tavrin.wasm DESTINATION ${SITE})
# Every function of the script runs on the first visit: this hint has Chromium compile them
# while the script streams in rather than one by one as the program starts.
file(READ ${PROGRAM}/tavrin.js script)
file(WRITE ${SITE}/tavrin.js "//# allFunctionsCalledOnLoad\n${script}")
file(COPY ${web}/manifest.webmanifest ${web}/tavrin.css ${web}/start.js DESTINATION ${SITE})
file(COPY ${SOURCE}/assets/font/TavrinUI-Regular.woff2 ${SOURCE}/assets/font/TavrinUI-Bold.woff2
     DESTINATION ${SITE}/fonts)
file(COPY ${SOURCE}/assets/icons/web/icon-192.png ${SOURCE}/assets/icons/web/icon-512.png
     DESTINATION ${SITE}/icons)
# Every picture: the program draws the designed size from its own bytes, the page fetches the
# renders at twice and three times it on denser screens.
file(GLOB pictures ${SOURCE}/assets/pictures/*)
file(COPY ${pictures} DESTINATION ${SITE}/pictures)
configure_file(${web}/index.html.in ${SITE}/index.html @ONLY)
# The licences of the program and of its font travel with it.
file(COPY ${SOURCE}/LICENSES/GPL-3.0-or-later.txt ${SOURCE}/LICENSES/OFL-1.1.txt
     DESTINATION ${SITE}/LICENSES)

# What the service worker keeps on installing: everything a first visit fetches.
set(program_files ./ tavrin.js tavrin.wasm manifest.webmanifest fonts/TavrinUI-Regular.woff2
    fonts/TavrinUI-Bold.woff2 icons/icon-192.png icons/icon-512.png)
# The page's style sheet and start-up script: files of their own, which a Content-Security-Policy
# without 'unsafe-inline' lets the page use.
list(APPEND program_files tavrin.css start.js)
set(hashes)
foreach(file index.html tavrin.js tavrin.wasm manifest.webmanifest tavrin.css start.js)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 SITE_VERSION "${hashes}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
list(TRANSFORM program_files PREPEND "\"")
list(TRANSFORM program_files APPEND "\"")
list(JOIN program_files ", " PROGRAM_FILES)
configure_file(${web}/service-worker.js.in ${SITE}/service-worker.js @ONLY)

file(REMOVE ${ZIP})
file(GLOB_RECURSE entries RELATIVE ${SITE} ${SITE}/*)
list(SORT entries)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${entries}
                WORKING_DIRECTORY ${SITE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write ${ZIP}")
endif()
