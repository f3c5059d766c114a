#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each artefact twice and compares the bytes; where they differ, diffoscope says why and
# the run fails. From the last commit (git archive), into OUT (build-reproducible):
#   deb  the source package built twice by reprotest on this machine, the second build varied
#        in time (faketime), build path, user (nobody:nogroup, through sudo), umask, locale and
#        time zone; the package build's tests are left out (nocheck), they make no file of it.
#        Needs the Build-Depends installed here (dpkg-checkbuilddeps says which are missing).
#   web  the web site's zip from two copies of the source at different paths, built one after
#        the other, the second under another umask and time zone; SOURCE_DATE_EPOCH unset, as
#        a developer builds it.
#   windows  the Windows zip the same way, each built by scripts/windows/build.sh against the
#        cached Qt for Windows (built first if need be), without the tests.
# Usage: scripts/reproducible.sh [deb|web|windows|all] [OUT]   (default: all)
set -euo pipefail
what=${1:-all}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${2:-$root/build-reproducible}")
case $what in
  deb | web | windows | all) ;;
  *) echo "reproducible: unknown artefact '$what' (deb, web, windows or all)" >&2; exit 2 ;;
esac

step() { printf '\n=== %s\n' "$*"; }
fail() { echo "reproducible: $*" >&2; exit 1; }
# One commit for every copy, whatever is committed while the builds run.
commit=$(git -C "$root" rev-parse HEAD)
# export_tree DIR: that commit's files in DIR.
export_tree() { mkdir -p "$1" && git -C "$root" archive --format=tar "$commit" | tar -x -C "$1"; }

deb() {
  local version upstream work=$out/deb
  version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
  upstream=${version%-*}
  rm -rf "$work"
  mkdir -p "$work"
  step "source package tavrin_$version from $commit"
  git -C "$root" archive --format=tar --prefix="tavrin-$upstream/" "$commit" ':(exclude)debian' |
    gzip -9n >"$work/tavrin_$upstream.orig.tar.gz"
  git -C "$root" archive --format=tar --prefix="tavrin-$upstream/" "$commit" | tar -x -C "$work"
  (cd "$work/tavrin-$upstream" && dpkg-checkbuilddeps) ||
    fail "install the Build-Depends above first (scripts/setup.sh debian)"
  (cd "$work" && dpkg-source -b "tavrin-$upstream" >/dev/null && rm -rf "tavrin-$upstream")

  step "the .deb built twice by reprotest"
  # reprotest 0.7.23 runs `sudo -h localhost` for the user variation, which bookworm's sudo
  # refuses ("a remote host may only be specified when listing privileges"); this sudo, first
  # on the PATH, drops the host and runs the real one.
  mkdir -p "$work/bin"
  cat >"$work/bin/sudo" <<'SUDO'
#!/bin/sh
[ "$1" = -h ] && [ "$2" = localhost ] && shift 2
exec /usr/bin/sudo "$@"
SUDO
  chmod +x "$work/bin/sudo"
  # reprotest keeps the environment it is started in, DEB_BUILD_OPTIONS with it.
  # Both builds on every processor: reprotest gives its first build one unless told.
  (cd "$work" && PATH="$work/bin:$PATH" DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" reprotest --store-dir="$work/reprotest" \
    --min-cpus="$(nproc)" \
    --variations=-all,+time,+build_path,+user_group,+umask,+locales,+timezone \
    --vary=user_group.available+=nobody:nogroup "tavrin_$version.dsc" -- null) ||
    fail "the two builds of the .deb differ: $work/reprotest/diffoscope.out says where"
}

# compare_zips NAME ZIP ZIP: the same bytes, or diffoscope's reasons and a failure.
compare_zips() {
  local name=$1
  shift
  step "comparing $*"
  if ! cmp "$@"; then
    diffoscope --text "$out/$name/diffoscope.txt" "$@" || true
    head -n 60 "$out/$name/diffoscope.txt"
    fail "the two $name zips differ: $out/$name/diffoscope.txt says where"
  fi
  sha256sum "$@"
}

windows() {
  local work=$out/windows copy zips=()
  rm -rf "$work"
  for copy in first "second/at/a/longer/path"; do
    step "Windows zip in $work/$copy"
    export_tree "$work/$copy/tavrin"
    if [[ $copy == first ]]; then
      (cd "$work/$copy/tavrin" && umask 022 && TZ=UTC CMAKE_FLAGS=-DBUILD_TESTING=OFF \
        scripts/windows/build.sh build-windows)
    else
      (cd "$work/$copy/tavrin" && umask 077 && TZ=Pacific/Kiritimati CMAKE_FLAGS=-DBUILD_TESTING=OFF \
        scripts/windows/build.sh build-windows)
    fi
    zips+=("$(find "$work/$copy/tavrin/build-windows" -maxdepth 1 -name 'tavrin-*-win64.zip')")
  done
  compare_zips windows "${zips[@]}"
}

web() {
  local work=$out/web build copy zips=()
  rm -rf "$work"
  for copy in first "second/at/a/longer/path"; do
    step "web site and zip in $work/$copy"
    export_tree "$work/$copy/tavrin"
    build=$work/$copy/tavrin/build-web
    if [[ $copy == first ]]; then
      (cd "$work/$copy/tavrin" && umask 022 && TZ=UTC NODE_PATH=/usr/share/nodejs \
        emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        >/dev/null && TZ=UTC NODE_PATH=/usr/share/nodejs cmake --build "$build")
    else
      (cd "$work/$copy/tavrin" && umask 077 && TZ=Pacific/Kiritimati NODE_PATH=/usr/share/nodejs \
        emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        >/dev/null && TZ=Pacific/Kiritimati NODE_PATH=/usr/share/nodejs cmake --build "$build")
    fi
    zips+=("$(find "$build" -maxdepth 1 -name 'tavrin-*-web.zip')")
  done
  compare_zips web "${zips[@]}"
}

[[ $what == deb || $what == all ]] && deb
[[ $what == web || $what == all ]] && web
[[ $what == windows || $what == all ]] && windows
step "reproducible: $what"
