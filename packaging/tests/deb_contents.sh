#!/usr/bin/env bash
# Checks the built Debian package: its control fields, its dependencies (the libraries found by
# dpkg-shlibdeps and a Chinese font) and its files, owners and modes.
# Usage: deb_contents.sh DEB_DIR EXPECTED_FILES VERSION MAKER_ADDRESS
set -euo pipefail
debDir=$1 expected=$2 version=$3 maker=$4

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

arch=$(dpkg --print-architecture)
deb=$debDir/tavrin_${version}_${arch}.deb
[[ -f $deb ]] || { echo "FAIL: no $deb; found: $(ls "$debDir")" >&2; exit 1; }
dpkg-deb -I "$deb"

while IFS='=' read -r field want; do
  got=$(dpkg-deb --field "$deb" "$field")
  [[ $got == "$want" ]] || fail "$field is '$got', expected '$want'"
done <<TABLE
Package=tavrin
Version=$version
Architecture=$arch
Section=education
Priority=optional
Homepage=https://$maker
TABLE
[[ -n $(dpkg-deb --field "$deb" Maintainer) ]] || fail "no Maintainer"

# Depends, one alternative group per line, version constraints dropped.
groups=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed -E 's/\([^)]*\)//g; s/ +/ /g; s/^ //; s/ $//')
for group in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -qxF "$group" <<<"$groups" || fail "Depends lacks '$group'"
done
# The program carries its own font.
! grep -q 'fonts-' <<<"$groups" || fail "Depends names a font package: $groups"
[[ $(dpkg-deb --field "$deb" Recommends) == qt6-wayland ]] || fail "Recommends is not qt6-wayland"

listing=$(dpkg-deb -c "$deb")
echo "$listing"
diff -u <(grep -v '^#' "$expected" | sed 's|^|usr/|' | sort) \
  <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort) ||
  fail "the packaged files differ from $expected (- expected, + packaged)"
awk '$2 != "root/root" { print "FAIL: not owned by root: " $6; bad = 1 } END { exit bad }' <<<"$listing" ||
  failures=$((failures + 1))
awk '$6 == "./usr/bin/tavrin" && $1 == "-rwxr-xr-x" { found = 1 } END { exit !found }' <<<"$listing" ||
  fail "usr/bin/tavrin is not -rwxr-xr-x"
awk '$1 ~ /^-/ && $6 != "./usr/bin/tavrin" && $1 != "-rw-r--r--" { print "FAIL: mode " $1 " of " $6; bad = 1 } END { exit bad }' <<<"$listing" ||
  failures=$((failures + 1))

[[ $failures -eq 0 ]] || exit 1
echo "package $deb: OK"
