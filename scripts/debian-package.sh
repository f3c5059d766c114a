#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as a distribution's builders do, into OUT (build-debian):
#   1. the source package from the last commit (git archive, not the working tree): the
#      upstream tarball without debian/, then the .dsc by dpkg-source;
#   2. the binary packages by sbuild in a clean bookworm chroot that holds only the declared
#      Build-Depends, unpacked from a buildd tarball that mmdebstrap makes from this machine's
#      Debian apt sources (kept in ~/.cache/tavrin/, made again when older than a week);
#   3. lintian -EviIL +pedantic on the source and the binary packages: an error or a warning
#      fails the run;
#   4. the autopkgtests (debian/tests) against the built package, in a chroot from the same
#      tarball.
# sbuild and autopkgtest run their chroots in user namespaces (unshare), as root too: they need
# no schroot set-up and leave nothing behind, but the user needs subordinate ids in /etc/subuid
# and /etc/subgid. Tools: scripts/setup.sh debian.
# Usage: scripts/debian-package.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-debian}")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavrin
tarball=$cache/bookworm-amd64.tar
# The Debian archive as this machine has it, not third-party sources added beside it.
sources=${TAVRIN_DEBIAN_SOURCES:-/etc/apt/sources.list.d/debian.sources}
[[ -f $sources ]] || sources=/etc/apt/sources.list

step() { printf '\n=== %s\n' "$*"; }
fail() { echo "debian-package: $*" >&2; exit 1; }

user=$(id -un)
for ids in /etc/subuid /etc/subgid; do
  grep -q "^$user:" "$ids" 2>/dev/null ||
    fail "no subordinate ids for $user in $ids; add some, e.g. usermod --add-subuids 1000000-1065535 --add-subgids 1000000-1065535 $user"
done

cd "$root"
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version%-*}
# One commit for both tarballs, whatever is committed meanwhile.
commit=$(git rev-parse HEAD)
rm -rf "$out"
mkdir -p "$out/source" "$out/binary" "$cache"

step "source package of $commit, version $version"
# git archive stamps every member with the commit's time, so the tarball depends on the commit
# alone; gzip -n leaves the time and name out of its header.
git archive --format=tar --prefix="tavrin-$upstream/" "$commit" ':(exclude)debian' |
  gzip -9n >"$out/source/tavrin_$upstream.orig.tar.gz"
git archive --format=tar --prefix="tavrin-$upstream/" "$commit" | tar -x -C "$out/source"
(cd "$out/source" && dpkg-source -b "tavrin-$upstream")
dsc=$out/source/tavrin_$version.dsc

if [[ ! -s $tarball || -n $(find "$tarball" -mtime +7) ]]; then
  step "bookworm buildd chroot from $sources"
  mmdebstrap --variant=buildd --skip=output/mknod bookworm "$tarball.new" "$sources"
  mv "$tarball.new" "$tarball"
fi

step "binary packages by sbuild in a clean chroot"
# Lintian and the autopkgtests run below, on their own, with the options this project wants.
sbuild --chroot-mode=unshare --chroot="$tarball" --dist=bookworm --jobs="$(nproc)" --no-run-lintian \
  --no-run-piuparts --no-run-autopkgtest --build-dir="$out/binary" "$dsc" ||
  fail "sbuild failed; its log: $out/binary/tavrin_${version}_amd64.build"
mapfile -t debs < <(find "$out/binary" -name '*.deb' | sort)
[[ ${#debs[@]} -gt 0 ]] || fail "sbuild made no .deb"

step "lintian -EviIL +pedantic"
lintian -EviIL +pedantic --fail-on error,warning "$dsc" "${debs[@]}" | tee "$out/lintian.log" ||
  fail "lintian found errors or warnings (above; also in $out/lintian.log)"

step "autopkgtests"
# The tests of the source package against the packages just built (-B: nothing built again);
# -U fetches the package lists, which mmdebstrap leaves out of the tarball.
mapfile -t installable < <(printf '%s\n' "${debs[@]}" | grep -v -- '-dbgsym_')
autopkgtest -B -U --output-dir="$out/autopkgtest" "$dsc" "${installable[@]}" \
  -- unshare --release bookworm --tarball "$tarball" ||
  fail "the autopkgtests failed (logs in $out/autopkgtest)"

step "done: $out/source, $out/binary"
ls -l "${debs[@]}"
