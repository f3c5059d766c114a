#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# zip_files.sh <zip> <expected list> <objdump> <wine-run.sh>
# The portable zip is at most 8 MB and holds one folder with exactly the expected files, every
# binary stripped;
# each DLL at its top is needed by the program or another DLL there, and everything they
# import is either there or a part of Windows.
set -euo pipefail
zip=$1 expected=$2 objdump=$3 wineRun=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A school downloads it onto every machine: a Qt feature or plugin let back in shows here.
size=$(stat -c %s "$zip")
if ((size > 8000000)); then
  echo "the zip is $size bytes, over 8 MB; what is in it, largest first:" >&2
  unzip -lv "$zip" | sort -k3 -n -r | head -n 12 >&2
  exit 1
fi
unzip -q "$zip" -d "$tmp"
dir=$(echo "$tmp"/tavrin-*-win64)
[[ -d $dir ]] || { echo "the zip has no tavrin-<version>-win64 folder" >&2; exit 1; }

listed=$(cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if ! diff <(LC_ALL=C sort "$expected") <(echo "$listed"); then
  echo "the zip's files differ from $expected (< expected, > in the zip)" >&2
  exit 1
fi

fail=0
system32=$("$wineRun" --bare winepath -u 'C:\windows\system32' | tr -d '\r')
declare -A needed
for binary in "$dir"/*.exe "$dir"/*.dll "$dir"/*/*.dll; do
  if "$objdump" -h "$binary" | grep -q '\.debug_'; then
    echo "not stripped: ${binary#"$dir"/}" >&2
    fail=1
  fi
  while read -r dll; do
    needed[${dll,,}]=1
    # API sets: names that Windows resolves to its own DLLs.
    [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-win-* ]] && continue
    [[ -n $(find "$dir" -maxdepth 1 -iname "$dll") || -n $(find "$system32" -maxdepth 1 -iname "$dll") ]] ||
      { echo "${binary#"$dir"/} imports $dll, which is neither shipped nor a part of Windows" >&2; fail=1; }
  done < <("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
for dll in "$dir"/*.dll; do
  name=$(basename "$dll")
  [[ -n ${needed[${name,,}]:-} ]] || { echo "$name is shipped but nothing imports it" >&2; fail=1; }
done
exit $fail
