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

# What the folder was last configured with, written once the configure has succeeded. The
# cache is no witness: a configure with a new toolchain file records the new name there
# while the build goes on using the old one.
stamp=$build/tavrin-configured-with
wanted=$(printf '%s\n' "$qtToolchain" "$mingwToolchain")
if [[ -f $build/CMakeCache.txt ]]; then
  was=$(cat "$stamp" 2>/dev/null || true)
  if [[ $was != "$wanted" ]]; then
    [[ $(realpath "$build") != "$PWD" ]] || { echo "configure.sh: $build is the source tree" >&2; exit 1; }
    echo "windows: $build was configured with ${was:-an unknown Qt}; removing it to configure" \
      "against $qt" >&2
    rm -rf "$build"
  fi
fi
rm -f "$stamp"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qtToolchain" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$mingwToolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DTAVRIN_SKIP_IS_FAILURE="${TAVRIN_SKIP_IS_FAILURE:-OFF}" \
  "$@"
echo "$wanted" >"$stamp"
