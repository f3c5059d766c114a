#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build with DESTDIR into a staging folder under prefix /usr and checks what landed
# there: exactly the expected files, a valid desktop entry, valid AppStream metadata whose
# release is the project's version.
# Usage: staged_install.sh BUILD_DIR STAGE_DIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1 stage=$2 expected=$3 version=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$stage.log" 2>&1 ||
  { cat "$stage.log" >&2; fail "cmake --install with DESTDIR failed"; }
root=$stage/usr

diff -u <(grep -v '^#' "$expected" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
  fail "the staged files differ from $expected (- expected, + installed)"
find "$stage" -mindepth 1 -maxdepth 1 ! -name usr | grep . && fail "files installed outside the prefix"
[[ -x $root/bin/tavrin ]] || fail "bin/tavrin is not executable"

desktop=$root/share/applications/org.example.tavrin.desktop
# Hints are advice (KidsGame alone is suggested to go with Game); warnings and errors are not.
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out" >&2; fail "desktop-file-validate"; }
if grep -E ': (warning|error):' <<<"$out"; then fail "desktop-file-validate reported problems"; fi

metainfo=$root/share/metainfo/org.example.tavrin.metainfo.xml
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
# appstream-glib's validator is the older of the two and checks other things (caption length).
if command -v appstream-util >/dev/null; then
  appstream-util validate-strict --nonet "$metainfo" || fail "appstream-util validate-strict"
else
  echo "note: appstream-util is not installed; its check is left out"
fi
# The tree check also matches the metainfo's launchable against the installed desktop entry.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -q '@[A-Z_]*@' "$metainfo" && fail "metainfo has an unconfigured @VARIABLE@"
echo "staged install under $stage: OK"
