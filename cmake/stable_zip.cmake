# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# TavrinStableZip(ZIP FOLDER SOURCE [TOP]): writes ZIP from the files under FOLDER, or under
# FOLDER/TOP with TOP/ leading every path in the zip, so that its bytes depend on those files
# alone. Every entry carries one time, TavrinReleaseEpoch's, written in UTC (a zip's times are
# local), the same modes whatever the builder's umask, in sorted order. Info-ZIP's -X leaves out
# the owner and the access and change times, which CMake's own zip writes from each file and
# cannot be told to leave out. For script mode (cmake -P, CPack's scripts) as much as for
# projects.

# TavrinReleaseEpoch(VAR SOURCE): the build's one time in seconds since 1970: SOURCE_DATE_EPOCH,
# or else noon UTC of the newest release's date in SOURCE/CHANGELOG.md, or else 1980-01-01.
function(TavrinReleaseEpoch var source)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${var} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
    return()
  endif()
  set(day 1980-01-01)
  if(EXISTS ${source}/CHANGELOG.md)
    file(STRINGS ${source}/CHANGELOG.md release REGEX "^## [0-9.]+ \\([0-9-]+\\)$" LIMIT_COUNT 1)
    if(release)
      string(REGEX REPLACE "^.*\\(([0-9-]+)\\)$" "\\1 12:00:00" day "${release}")
    endif()
  endif()
  execute_process(COMMAND date -u -d "${day}" +%s OUTPUT_VARIABLE epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${var} ${epoch} PARENT_SCOPE)
endfunction()

function(TavrinStableZip zip folder source)
  set(top ${ARGN})
  find_program(TAVRIN_ZIP zip REQUIRED)
  TavrinReleaseEpoch(epoch ${source})
  set(from ${folder}/${top})
  set(stage ${zip}.files)
  file(GLOB_RECURSE entries RELATIVE ${folder} ${from}/*)
  list(SORT entries)
  # From a copy, so that the files themselves keep their times and modes.
  file(REMOVE ${zip})
  file(REMOVE_RECURSE ${stage})
  file(COPY ${from}/ DESTINATION ${stage}/${top})
  file(CHMOD_RECURSE ${stage} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
       DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                             WORLD_READ WORLD_EXECUTE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC touch -d "@${epoch}" ${entries}
                  WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${TAVRIN_ZIP} -X -D -9 -q ${zip} ${entries}
                    WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
  endif()
  file(REMOVE_RECURSE ${stage})
  if(failed)
    message(FATAL_ERROR "cannot write ${zip}")
  endif()
endfunction()
