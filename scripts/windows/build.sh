#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/windows/build.sh [build folder]
# Cross-builds the Windows program and writes the portable zip, the setup program and the
# Windows Installer package into the build folder (build-windows by default). Installs what it needs and builds Qt for
# Windows once; see build-qt.sh. A build folder made against another Qt is made afresh; see
# configure.sh. Every step writes to the inherited standard output and error, so a log file
# that they go to is only ever appended to.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}

TAVRIN_WINDOWS=1 scripts/setup.sh
# The Qt build's progress goes to standard error; standard output has the prefix alone.
qt=$(scripts/windows/build-qt.sh)

# shellcheck disable=SC2086 # CMAKE_FLAGS holds several arguments
scripts/windows/configure.sh "$build" "$qt" ${CMAKE_FLAGS:-} >/dev/null
cmake --build "$build"
(cd "$build" && cpack -B "$PWD/packages" >/dev/null)
cp "$build"/packages/tavrin-*-win64.zip "$build"/packages/tavrin-*-win64-setup.exe "$build"/
zip=$(echo "$build"/tavrin-*-win64.zip)
"$build"/make-msi.sh "$zip" "${zip%.zip}.msi"
ls -l "$build"/tavrin-*-win64.zip "$build"/tavrin-*-win64-setup.exe "$build"/tavrin-*-win64.msi
