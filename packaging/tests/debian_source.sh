#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source package of the tree's tracked files, as they are now, builds with
# dpkg-source, and lintian -EviIL +pedantic finds no error or warning in it. The binary
# packages are built and checked by scripts/debian-package.sh, in a clean chroot.
# Exits 77 where dpkg-source or lintian is missing.
# Usage: debian_source.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
skip=77

for tool in dpkg-source dpkg-parsechangelog lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $skip; }
done

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
tree=$work/tavrin-$upstream
rm -rf "$work"
mkdir -p "$tree"
# In a git checkout the tracked files that are there (one being deleted is not), with what
# they hold now; otherwise the tree without its build folders.
if command -v git >/dev/null && git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source" ls-files -z | (cd "$source" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$source" --null -T - -c | tar -x -C "$tree"
else
  tar -C "$source" --exclude='./build*' --exclude=./.git -c . | tar -x -C "$tree"
fi
tar -C "$work" --exclude="tavrin-$upstream/debian" -c "tavrin-$upstream" | gzip -9n >"$work/tavrin_$upstream.orig.tar.gz"
(cd "$work" && dpkg-source -b "tavrin-$upstream") >"$work/dpkg-source.log" 2>&1 ||
  { cat "$work/dpkg-source.log"; echo "FAIL: dpkg-source -b"; exit 1; }

lintian -EviIL +pedantic --fail-on error,warning "$work/tavrin_$version.dsc" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; echo "FAIL: lintian found errors or warnings in the source package"; exit 1; }
cat "$work/lintian.log"
echo "tavrin_$version.dsc: built, lintian clean"
