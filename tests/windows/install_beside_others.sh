#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# install_beside_others.sh <build folder>
# cmake --install into a folder that already holds another program's DLLs strips the
# program's own DLLs and leaves the others byte for byte as they were.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$tmp/prefix/other" "$tmp/prefix/platforms"
# Not even a DLL inside: stripping it would fail, not only change it.
echo "another program's library" >"$tmp/prefix/other/library.dll"
echo "another program's plugin" >"$tmp/prefix/platforms/other.dll"
cp -a "$tmp/prefix" "$tmp/before"

cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }
cmp "$tmp/before/other/library.dll" "$tmp/prefix/other/library.dll" || fail "other/library.dll changed"
cmp "$tmp/before/platforms/other.dll" "$tmp/prefix/platforms/other.dll" || fail "platforms/other.dll changed"
[[ -f $tmp/prefix/tavrin.exe && -f $tmp/prefix/platforms/qwindows.dll ]] || fail "the program was not installed"
echo "installed beside another program's files, which are unchanged"
