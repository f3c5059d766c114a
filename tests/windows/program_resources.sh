#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# program_resources.sh <tavrin.exe> <objdump> <windres> <version>
# What Windows reads from the program file before it runs it: a GUI program (no console),
# the icon, the version resource and the manifest.
set -euo pipefail
exe=$1 objdump=$2 windres=$3 version=$4
fail=0
Expect() {  # Expect description text pattern
  if ! grep -Eq -- "$3" <<<"$2"; then
    echo "missing: $1 (/$3/)" >&2
    fail=1
  fi
}

headers=$("$objdump" -p "$exe")
Expect "GUI subsystem" "$headers" 'Subsystem[[:space:]]+00000002'

resources=$("$windres" -i "$exe" -O rc)
commas=${version//./, }
Expect "an icon" "$resources" 'RT_GROUP_ICON'
Expect "file version" "$resources" "FILEVERSION $commas, 0\$"
Expect "product version" "$resources" "PRODUCTVERSION $commas, 0\$"
Expect "product name" "$resources" 'VALUE "ProductName", "Tavrin"'
Expect "version text" "$resources" "VALUE \"ProductVersion\", \"$version.0\""
Expect "common controls 6" "$resources" 'Microsoft.Windows.Common-Controls"" version=""6.0.0.0'
Expect "per-monitor DPI awareness v2" "$resources" '<dpiAwareness[^>]*>PerMonitorV2'
exit $fail
