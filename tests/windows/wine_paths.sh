# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that install into the Wine prefix of $wineRun: a path's name on the
# other side.

# WindowsPath UNIX-PATH
WindowsPath() {
  "$wineRun" --bare winepath -w "$1" | tr -d '\r'
}

# UnixPath WINDOWS-PATH
UnixPath() {
  "$wineRun" --bare winepath -u "$1" | tr -d '\r'
}
