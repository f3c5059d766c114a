#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# reconfigure.sh <scripts/windows/configure.sh> <Qt prefix>
# A Windows build folder follows the Qt it is configured against: configured again with the
# same Qt it is kept, with another Qt prefix (here a second name for the same one) or when it
# was configured by other means it is made afresh and builds against the new prefix only.
# Without the tests it looks for neither Wine nor the test font.
set -euo pipefail
configure=$1 qt=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ln -s "$qt" "$tmp/qt-a"
ln -s "$qt" "$tmp/qt-b"
build=$tmp/build

Configure() {
  "$configure" "$build" "$1" -DBUILD_TESTING=OFF >"$tmp/configure.log" 2>&1 ||
    { cat "$tmp/configure.log" >&2; fail "configuring against $1 failed"; }
}
Cached() {
  sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

Configure "$tmp/qt-a"
touch "$build/kept"
Configure "$tmp/qt-a"
[[ -e $build/kept ]] || fail "configuring again against the same Qt made the folder afresh"
grep -q "$tmp/qt-a/" "$build/build.ninja" || fail "the build does not use $tmp/qt-a"

Configure "$tmp/qt-b"
[[ ! -e $build/kept ]] || fail "the folder configured against qt-a was kept for qt-b"
[[ $(Cached CMAKE_TOOLCHAIN_FILE) == "$tmp/qt-b/lib/cmake/Qt6/qt.toolchain.cmake" ]] ||
  fail "the toolchain file is $(Cached CMAKE_TOOLCHAIN_FILE)"
grep -q "$tmp/qt-b/" "$build/build.ninja" || fail "the build does not use $tmp/qt-b"
! grep -q "$tmp/qt-a/" "$build/build.ninja" || fail "the build still uses $tmp/qt-a"

# A folder configured by other means (by hand, or by a build.sh that reconfigured in place and
# so left the cache naming a Qt that the build does not use) is not trusted either.
rm "$build/tavrin-configured-with"
touch "$build/kept"
Configure "$tmp/qt-b"
[[ ! -e $build/kept ]] || fail "a folder of unknown making was kept"

for variable in TAVRIN_WINE TAVRIN_DEJAVU_DIR CMAKE_CROSSCOMPILING_EMULATOR; do
  [[ -z $(Cached $variable) ]] || fail "a build without tests looked for $variable: $(Cached $variable)"
done
[[ ! -e $build/wine-run.sh ]] || fail "a build without tests made wine-run.sh"
echo "reconfigured from qt-a to qt-b; no Wine without the tests"
