#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built package with apt-get, starts the installed /usr/bin/tavrin on an X server of
# its own, waits for the main window, closes it with Escape and expects exit code 0 and the
# maker's page handed to the browser, or nothing handed over in a build without it. Removes the
# package again unless it was installed before.
# Needs root; otherwise exits 77, which the test registration counts as skipped.
# Usage: installed_program.sh DEB_DIR MAKER_ADDRESS OPENS_MAKER_PAGE(0|1)
set -euo pipefail
debDir=$1 maker=$2 opens=$3
skip=77

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: installing the package with apt-get needs root"
  exit $skip
fi

debs=("$debDir"/tavrin_*.deb)
deb=$(realpath "${debs[0]}")
[[ -f $deb ]] || { echo "FAIL: no package in $debDir" >&2; exit 1; }

removePackage=0
source "$(dirname "$0")/../../tests/support/virtual_display.sh"
undo_more() {
  [[ $removePackage -eq 1 ]] || return 0
  apt-get remove -y -q -o DPkg::Lock::Timeout=120 tavrin >"$work/remove.log" 2>&1 && return 0
  cat "$work/remove.log" >&2
  echo "FAIL: apt-get remove tavrin" >&2
  return 1
}

# Other test runs on this machine may install and remove the same package.
exec 9>"${TMPDIR:-/tmp}/tavrin-installed-program.lock"
flock -w 300 9 || fail "another run holds the install lock"

if dpkg-query -W -f='${Status}' tavrin 2>/dev/null | grep -q 'install ok installed'; then
  echo "note: tavrin was installed before; it stays installed (now at the built version)"
elif [[ -e /usr/bin/tavrin ]]; then
  echo "SKIP: /usr/bin/tavrin exists but belongs to no package (installed by hand?)"
  exit $skip
else
  removePackage=1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=120 "$deb" \
  >"$work/install.log" 2>&1 || fail "apt-get install $deb"
[[ $(dpkg-query -S /usr/bin/tavrin 2>/dev/null) == "tavrin: /usr/bin/tavrin" ]] ||
  fail "/usr/bin/tavrin does not belong to the tavrin package"

start_xvfb

# A clean environment, as a desktop menu would start it.
env -i DISPLAY="$display" XAUTHORITY="$XAUTHORITY" PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 BROWSER=true ASAN_OPTIONS=detect_leaks=0 \
  /usr/bin/tavrin >"$work/tavrin.log" 2>&1 9>&- &
appPid=$!
pids+=("$appPid")

close_with_escape "$appPid"

expect_opened "$maker" "$opens"
echo "installed /usr/bin/tavrin: window shown, closed with Escape, exit code 0, opened $(cat "$work/opened" 2>/dev/null || echo nothing)"
