#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/windows/build.sh [build folder]
# Cross-builds the Windows program and writes the portable zip and the setup program into
# the build folder (build-windows by default). Installs what it needs and builds Qt for
# Windows once; see build-qt.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}

TAVRIN_WINDOWS=1 scripts/setup.sh
qt=$(scripts/windows/build-qt.sh | tee /dev/stderr | tail -n1)

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/scripts/windows/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  ${CMAKE_FLAGS:-} >/dev/null
cmake --build "$build"
(cd "$build" && cpack -B "$PWD/packages" >/dev/null)
cp "$build"/packages/tavrin-*-win64.zip "$build"/packages/tavrin-*-win64-setup.exe "$build"/
ls -l "$build"/tavrin-*-win64.zip "$build"/tavrin-*-win64-setup.exe
