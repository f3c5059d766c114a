# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Skipped tests. A test that finds a tool it needs missing exits 77, and a Qt Test function may
# skip itself (QSKIP). On a developer's machine CTest reports the first as skipped; built with
# TAVRIN_SKIP_IS_FAILURE (as CI builds, where a skip means a machine not set up) both fail.
option(TAVRIN_SKIP_IS_FAILURE "Fail the tests that would be skipped (as CI builds)" OFF)

# tavrin_skips_with_77(<test>...): the tests exit 77 where a tool they need is missing.
function(tavrin_skips_with_77)
  if(NOT TAVRIN_SKIP_IS_FAILURE)
    set_tests_properties(${ARGN} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endfunction()

# tavrin_qt_skips(<test>...): the tests run Qt Test functions, which exit 0 when one skips.
function(tavrin_qt_skips)
  if(TAVRIN_SKIP_IS_FAILURE)
    # Qt Test's closing line, e.g. "Totals: 5 passed, 0 failed, 1 skipped, 0 blacklisted, 9ms".
    set_tests_properties(${ARGN} PROPERTIES FAIL_REGULAR_EXPRESSION ", [1-9][0-9]* skipped,")
  endif()
endfunction()
