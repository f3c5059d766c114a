#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/windows/configure.sh BUILD_FOLDER QT_PREFIX [cmake argument]...
# Configures BUILD_FOLDER for the Windows cross build against the Qt for Windows in QT_PREFIX.
# CMake keeps the toolchain file that a build folder was first configured with and ignores a
# new one, which would build against the old Qt; so a folder configured with another Qt
# prefix or toolchain file is removed and configured afresh.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1 qt=$2
shift 2
qtToolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
mingwToolchain=$PWD/cmake/mingw-toolchain.cmake
[[ -f $qtToolchain ]] || { echo "configure.sh: no Qt for Windows in $qt" >&2; exit 1; }

Cached() {
  sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
if [[ -f $build/CMakeCache.txt ]]; then
  was=$(Cached CMAKE_TOOLCHAIN_FILE)
  wasChained=$(Cached QT_CHAINLOAD_TOOLCHAIN_FILE)
  if [[ $was != "$qtToolchain" || $wasChained != "$mingwToolchain" ]]; then
    [[ $(realpath "$build") != "$PWD" ]] || { echo "configure.sh: $build is the source tree" >&2; exit 1; }
    echo "windows: $build was configured with ${was:-no toolchain file}${wasChained:+ and $wasChained};" \
      "removing it to configure against $qt" >&2
    rm -rf "$build"
  fi
fi
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qtToolchain" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$mingwToolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  "$@"
