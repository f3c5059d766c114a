#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the build tree into OUT_DIR, which then holds exactly one .deb.
# Usage: build_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
# dpkg-shlibdeps failing leaves a package without its library dependencies; cpack only warns.
if grep -iE 'CPackDeb: .*(error|warning)|dpkg-shlibdeps: (error|warning)' "$out/cpack.log"; then
  echo "FAIL: cpack reported problems" >&2
  exit 1
fi
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: expected one .deb in $out" >&2; exit 1; }
echo "built ${debs[0]}"
