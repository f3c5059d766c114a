#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# msi_program.sh <msi> <zip> <make-msi.sh> <version> <wine-run.sh> <maker address>
# The Windows Installer package as an administrator rolls it out, silently under Wine: an
# older version installed first, then this one replaces it, leaving one entry in Programs and
# Features and one copy of the zip's files in Program Files\Tavrin with a Start-menu entry; the
# installed program plays a question and opens the maker's page on closing; the older package
# then refuses to go over the newer; and the uninstall leaves nothing behind.
set -euo pipefail
msi=$1 zip=$2 makeMsi=$3 version=$4 wineRun=$5 maker=$6
source "$(dirname "$0")/../support/virtual_display.sh"
source "$(dirname "$0")/play_program.sh"
source "$(dirname "$0")/wine_paths.sh"

uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Msiexec arguments...: msiexec, silent, waiting for every process of the prefix to end.
# Prints its exit code.
Msiexec() {
  local rc=0
  "$wineRun" --bare msiexec "$@" /qn >>"$work/msiexec.log" 2>&1 || rc=$?
  "$wineRun" --wait
  echo "$rc"
}

# Entries: one line per Programs and Features entry named 塔文口算, as "version|address".
# Read from an export, which keeps the Chinese name that reg query's console output would lose.
Entries() {
  rm -f "$work/uninstall.reg"
  "$wineRun" --bare reg export "$uninstallKey" "$(WindowsPath "$work/uninstall.reg")" /y &>/dev/null
  iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg" | tr -d '\r' | awk '
    /^\[/ { if (name == "塔文口算") print version "|" address; name = version = address = "" }
    /^"DisplayName"=/ { name = $0; sub(/^[^=]*="/, "", name); sub(/"$/, "", name) }
    /^"DisplayVersion"=/ { version = $0; sub(/^[^=]*="/, "", version); sub(/"$/, "", version) }
    /^"URLInfoAbout"=/ { address = $0; sub(/^[^=]*="/, "", address); sub(/"$/, "", address) }
    END { if (name == "塔文口算") print version "|" address }'
}

# Shortcuts: the Start-menu entries named 塔文口算 on drive C:. Windows puts a per-machine
# package's entry among all users' programs; Wine among the installing user's.
Shortcuts() {
  find "$driveC/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$driveC"/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs \
    -name '塔文口算.lnk' 2>/dev/null || true
}

# A failed run takes out what it installed, so that the prefix's next test starts clean.
finished=0
undo_more() {
  [[ $finished == 1 ]] && return 0
  local package
  for package in "$msi" "$work/older.msi"; do
    [[ -f $package ]] && "$wineRun" --bare msiexec /x "$(WindowsPath "$package")" /qn &>/dev/null
  done
  "$wineRun" --wait
  return 0
}

driveC=$(UnixPath 'C:\')
folder=$(UnixPath 'C:\Program Files\Tavrin')
[[ ! -e $folder ]] || fail "$folder is there before any install"
[[ -z $(Entries) ]] || fail "Programs and Features has 塔文口算 before any install"

# The older version: the same files under a lower version number.
older=$work/older.msi
"$makeMsi" "$zip" "$older" 1.0.0
rc=$(Msiexec /i "$(WindowsPath "$older")")
[[ $rc == 0 ]] || fail "msiexec /i of version 1.0.0 ended with $rc"
[[ $(Entries) == "1.0.0|http://$maker/" ]] || fail "after installing 1.0.0 Programs and Features has: $(Entries)"

rc=$(Msiexec /i "$(WindowsPath "$msi")")
[[ $rc == 0 ]] || fail "msiexec /i of version $version ended with $rc"
entries=$(Entries)
[[ $entries == "$version|http://$maker/" ]] ||
  fail "after the upgrade Programs and Features should have one entry for $version, has: $entries"

# Exactly the zip's files, licences among them, and nothing else.
unzip -q "$zip" -d "$work/zip"
diff <(cd "$work"/zip/tavrin-*-win64 && find . -type f | sort) <(cd "$folder" && find . -type f | sort) ||
  fail "the installed folder differs from the zip's"
cmp -s "$work"/zip/tavrin-*-win64/tavrin.exe "$folder/tavrin.exe" || fail "the installed tavrin.exe is not the zip's"
shortcuts=$(Shortcuts)
[[ $(grep -c . <<<"$shortcuts") == 1 ]] || fail "expected one Start-menu entry 塔文口算, found: '$shortcuts'"

play_program "$folder/tavrin.exe" "http://$maker/"

# An older package does not go over a newer one.
rc=$(Msiexec /i "$(WindowsPath "$older")")
[[ $rc != 0 ]] || fail "version 1.0.0 installed over $version"
[[ $(Entries) == "$version|http://$maker/" ]] || fail "the refused downgrade changed Programs and Features: $(Entries)"

rc=$(Msiexec /x "$(WindowsPath "$msi")")
[[ $rc == 0 ]] || fail "msiexec /x ended with $rc"
[[ ! -e $folder ]] || fail "the uninstall left $folder: $(find "$folder" | head)"
[[ -z $(Shortcuts) ]] || fail "the uninstall left the Start-menu entry: $(Shortcuts)"
[[ -z $(Entries) ]] || fail "the uninstall left the Programs and Features entry: $(Entries)"
finished=1
echo "installed 1.0.0, upgraded to $version, played, refused the downgrade and uninstalled"
