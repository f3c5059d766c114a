#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# setup_program.sh <setup.exe> <wine-run.sh> <maker address>
# The setup program run silently under Wine, for all users and for the current user: the
# program lands in its folder with a Start-menu entry and an entry in Apps & features whose
# address and size are filled in, starts, closes with Escape and opens the address that entry
# names, and the uninstaller that Apps & features names removes all of it, leaving no empty
# folder or key behind that was not there before.
set -euo pipefail
setup=$1 wineRun=$2 maker=$3
source "$(dirname "$0")/../support/virtual_display.sh"
source "$(dirname "$0")/wine_paths.sh"

uninstallKey='Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstallKey\\Tavrin"

# RegValue root name: a value of the uninstall entry, empty when there is none. Read from an
# export, which keeps the Chinese name that reg query's console output would lose. A DWORD
# comes as its eight hex digits.
RegValue() {
  rm -f "$work/entry.reg"
  "$wineRun" --bare reg export "$1\\$key" "$(WindowsPath "$work/entry.reg")" /y &>/dev/null || true
  [[ -f $work/entry.reg ]] || return 0
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' |
    sed -n "s/^\"$2\"=\"\(.*\)\"$/\1/p; s/^\"$2\"=dword:\([0-9a-f]*\)$/\1/p" |
    sed 's/\\"/"/g; s/\\\\/\\/g'
}

# KeyExists root subkey
KeyExists() {
  "$wineRun" --bare reg query "$1\\$2" &>/dev/null
}

driveC=$(UnixPath 'C:\')
userPrograms=$(UnixPath "$("$wineRun" --bare cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')\\Programs")

# The installed program opens the maker's page; the stand-in browser writes it down.
"$wineRun" --bare reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/bin/xdg-open" /f >/dev/null
start_xvfb
export DISPLAY=$display
# Without a window manager Wine waits two seconds for every window it hides.
start_window_manager

# mode | registry root | folder (Windows path, glob) | Start-menu folder on drive C:
cases=(
  "AllUsers|HKLM|C:\\Program Files\\Tavrin|ProgramData/Microsoft/Windows/Start Menu/Programs"
  "CurrentUser|HKCU|C:\\users\\*\\AppData\\Local\\Programs\\Tavrin|users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
)
for row in "${cases[@]}"; do
  IFS='|' read -r mode root folder menu <<<"$row"
  echo "== $mode"
  hadUninstallKey=0 hadUserPrograms=0
  KeyExists "$root" "$uninstallKey" && hadUninstallKey=1
  [[ -d $userPrograms ]] && hadUserPrograms=1

  "$wineRun" --bare "$setup" /S "/$mode"
  "$wineRun" --wait

  location=$(RegValue "$root" InstallLocation)
  # shellcheck disable=SC2053
  [[ ${location//\\//} == ${folder//\\//} ]] || fail "installed into '$location', not $folder"
  [[ $(RegValue "$root" DisplayName) == "塔文口算" ]] || fail "Apps & features has no 塔文口算"
  address=$(RegValue "$root" URLInfoAbout)
  [[ $address == "http://$maker/" ]] || fail "Apps & features names '$address', not http://$maker/"
  size=$(RegValue "$root" EstimatedSize)
  dir=$(UnixPath "$location")
  [[ -f $dir/tavrin.exe && -f $dir/Uninstall.exe ]] || fail "no program in $dir"
  # In KiB, within a tenth of what the folder holds.
  actual=$(du -sk --apparent-size "$dir" | cut -f1)
  if [[ -z $size ]] || ((16#$size * 10 < actual * 9 || 16#$size * 10 > actual * 11)); then
    fail "Apps & features gives the size as '${size:-nothing}', the folder holds $actual KiB"
  fi
  shortcut=$(compgen -G "$driveC/$menu/塔文口算.lnk" || true)
  [[ -n $shortcut ]] || fail "no Start-menu entry 塔文口算 in $menu"

  rm -f "$work/opened"
  "$wineRun" --bare "$dir/tavrin.exe" >"$work/tavrin.log" 2>&1 &
  program=$!
  pids+=("$program")
  close_with_escape "$program" 30
  expect_opened "$address" 1

  uninstall=$(RegValue "$root" QuietUninstallString)
  [[ -n $uninstall ]] || fail "Apps & features names no uninstaller"
  # The uninstaller copies itself away and runs from there; wait for that copy too.
  eval "\"\$wineRun\" --bare $(sed 's/\\/\\\\/g' <<<"$uninstall")"
  "$wineRun" --wait
  [[ ! -e $dir ]] || fail "the uninstaller left $dir: $(ls -A "$dir")"
  [[ -z $(compgen -G "$driveC/$menu/塔文口算.lnk" || true) ]] || fail "the uninstaller left the Start-menu entry"
  [[ -z $(RegValue "$root" DisplayName) ]] || fail "the uninstaller left the Apps & features entry"
  if [[ $hadUninstallKey == 0 ]] && KeyExists "$root" "$uninstallKey"; then
    fail "the uninstaller left $root\\$uninstallKey, which was not there before"
  fi
  if [[ $hadUserPrograms == 0 && -e $userPrograms ]]; then
    fail "the uninstaller left $userPrograms, which was not there before"
  fi
done
echo "setup and uninstall passed for all users and for the current user"
