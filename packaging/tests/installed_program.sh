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

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-installed.XXXXXX")
xvfbPid='' appPid='' removePackage=0

cleanup() {
  local rc=$?
  set +e
  [[ -n $appPid ]] && kill "$appPid" 2>/dev/null && wait "$appPid" 2>/dev/null
  [[ -n $xvfbPid ]] && kill "$xvfbPid" 2>/dev/null && wait "$xvfbPid" 2>/dev/null
  if [[ $removePackage -eq 1 ]]; then
    if ! apt-get remove -y -q -o DPkg::Lock::Timeout=120 tavrin >"$work/remove.log" 2>&1; then
      cat "$work/remove.log" >&2
      echo "FAIL: apt-get remove tavrin" >&2
      rc=1
    fi
  fi
  rm -rf "$work"
  exit $rc
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- ${log##*/}" >&2; cat "$log" >&2; }
  done
  exit 1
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

# -displayfd lets the server pick a free display, so no other X server here is touched; the
# cookie keeps other clients on this machine (tests that guess a display number) off ours.
export XAUTHORITY=$work/Xauthority
: >"$XAUTHORITY"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 1024x768x24 -nolisten tcp \
  3>"$work/display" 2>"$work/xvfb.log" 9>&- &
xvfbPid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfbPid" 2>/dev/null || fail "Xvfb ended"
  sleep 0.1
done
display=:$(head -n 1 "$work/display")
[[ $display =~ ^:[0-9]+$ ]] || fail "Xvfb reported no display"
xauth -q add "$display" . "$cookie"

# Closing the main window hands the maker's address to the desktop's browser: a stand-in
# xdg-open records it instead.
mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
STUB
chmod +x "$work/bin/xdg-open"

# A clean environment, as a desktop menu would start it.
env -i DISPLAY="$display" XAUTHORITY="$XAUTHORITY" PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 BROWSER=true ASAN_OPTIONS=detect_leaks=0 \
  /usr/bin/tavrin >"$work/tavrin.log" 2>&1 9>&- &
appPid=$!

window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^TavrinV2\.0$' |
  head -n 1) || true
[[ -n $window ]] || fail "no visible window titled TavrinV2.0 within 30 s"
echo "main window $window on $display"

# Escape goes to the focused window, as from a keyboard. Sent to a window without the focus,
# xdotool would fall back to synthetic events and fail on the key release once the press has
# already closed the window.
DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window" 2>"$work/xdotool.log" ||
  fail "window $window did not take the focus"
DISPLAY=$display xdotool key Escape 2>>"$work/xdotool.log" || fail "xdotool key Escape"
for _ in $(seq 100); do
  kill -0 "$appPid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$appPid" 2>/dev/null && fail "tavrin still runs 10 s after Escape"
rc=0
wait "$appPid" || rc=$?
appPid=''
[[ $rc -eq 0 ]] || fail "tavrin ended with exit code $rc after Escape"

if [[ $opens == 0 ]]; then
  # Give a detached stand-in the same time to show up before saying there was none.
  sleep 2
  [[ ! -e $work/opened ]] || fail "a build without the maker's page opened $(cat "$work/opened")"
  echo "installed /usr/bin/tavrin: window shown, closed with Escape, exit code 0, no page opened"
  exit 0
fi
# The stand-in is started detached and may still be writing.
for _ in $(seq 50); do
  grep -qF "$maker" "$work/opened" 2>/dev/null && break
  sleep 0.1
done
grep -qF "$maker" "$work/opened" 2>/dev/null || fail "closing did not open $maker"
echo "installed /usr/bin/tavrin: window shown, closed with Escape, exit code 0, opened $(cat "$work/opened")"
