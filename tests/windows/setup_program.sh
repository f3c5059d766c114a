#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# setup_program.sh <setup.exe> <wine-run.sh>
# The setup program run silently under Wine, for all users and for the current user: the
# program lands in its folder with a Start-menu entry and an entry in Apps & features, starts
# and closes with Escape, and the uninstaller that Apps & features names removes all three.
set -euo pipefail
setup=$1 wineRun=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"
tmp=$(mktemp -d)
cleanup() {
  StopDisplay
  rm -rf "$tmp"
}
trap cleanup EXIT

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrin'
StartDisplay

# RegValue root name: a value of the uninstall entry, empty when there is none. Read from an
# export, which keeps the Chinese name that reg query's console output would lose.
RegValue() {
  rm -f "$tmp/entry.reg"
  "$wineRun" --bare reg export "$1\\$key" "$(WindowsPath "$tmp/entry.reg")" /y &>/dev/null || true
  [[ -f $tmp/entry.reg ]] || return 0
  iconv -f UTF-16 -t UTF-8 "$tmp/entry.reg" | tr -d '\r' |
    sed -n "s/^\"$2\"=\"\(.*\)\"$/\1/p" | sed 's/\\"/"/g; s/\\\\/\\/g'
}

WindowsPath() {
  "$wineRun" --bare winepath -w "$1" | tr -d '\r'
}

UnixPath() {
  "$wineRun" --bare winepath -u "$1" | tr -d '\r'
}

driveC=$(UnixPath 'C:\')

# mode | registry root | folder (Windows path, glob) | Start-menu folder on drive C:
cases=(
  "AllUsers|HKLM|C:\\Program Files\\Tavrin|ProgramData/Microsoft/Windows/Start Menu/Programs"
  "CurrentUser|HKCU|C:\\users\\*\\AppData\\Local\\Programs\\Tavrin|users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
)
for row in "${cases[@]}"; do
  IFS='|' read -r mode root folder menu <<<"$row"
  echo "== $mode"
  "$wineRun" --bare "$setup" /S "/$mode"
  "$wineRun" --wait

  location=$(RegValue "$root" InstallLocation)
  # shellcheck disable=SC2053
  [[ ${location//\\//} == ${folder//\\//} ]] || { echo "installed into '$location', not $folder" >&2; exit 1; }
  [[ $(RegValue "$root" DisplayName) == "塔文口算" ]] || { echo "Apps & features has no 塔文口算" >&2; exit 1; }
  dir=$(UnixPath "$location")
  [[ -f $dir/tavrin.exe && -f $dir/Uninstall.exe ]] || { echo "no program in $dir" >&2; exit 1; }
  shortcut=$(compgen -G "$driveC/$menu/塔文口算.lnk" || true)
  [[ -n $shortcut ]] || { echo "no Start-menu entry 塔文口算 in $menu" >&2; exit 1; }

  "$wineRun" --bare "$dir/tavrin.exe" &
  program=$!
  window=$(MainWindow)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Escape
  WaitExit "$program" 30
  [[ $exitCode == 0 ]] || { echo "the installed tavrin.exe ended with $exitCode" >&2; exit 1; }

  uninstall=$(RegValue "$root" QuietUninstallString)
  [[ -n $uninstall ]] || { echo "Apps & features names no uninstaller" >&2; exit 1; }
  # The uninstaller copies itself away and runs from there; wait for that copy too.
  eval "\"\$wineRun\" --bare $(sed 's/\\/\\\\/g' <<<"$uninstall")"
  "$wineRun" --wait
  [[ ! -e $dir ]] || { echo "the uninstaller left $dir: $(ls -A "$dir")" >&2; exit 1; }
  [[ -z $(compgen -G "$driveC/$menu/塔文口算.lnk" || true) ]] ||
    { echo "the uninstaller left the Start-menu entry" >&2; exit 1; }
  [[ -z $(RegValue "$root" DisplayName) ]] || { echo "the uninstaller left the Apps & features entry" >&2; exit 1; }
done
echo "setup and uninstall passed for all users and for the current user"
