#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that one use of the tree needs; skips what is there. Each set
# takes in the ones before it:
#   run   building and running the program (make run)
#   test  the test suite's tools: virtual display, validators, lintian, reuse (make test)
#   ci    what only CI uses: clang for fuzzing and formatting, valgrind (make check, .ci/run),
#         and the browser tests' tools below
# Two sets for the browser build stand apart from these:
#   web       building the web site: the WebAssembly compiler, zip (make web)
#   web-test  also three browser engines and their WebDriver servers for the web tests
#             (make web-test)
# One more takes in run's:
#   debian    the Debian package built as a distribution does (make debian) and built twice
#             to compare (make reproducible): Build-Depends, chroot, lint and test tools
# Usage: scripts/setup.sh [run|test|ci|web|web-test|debian]   (default: test)
# TAVRIN_RENDER=1 adds what scripts/render-assets.sh needs; TAVRIN_LIGHTHOUSE=1 adds Chromium
# and npm, and installs Lighthouse from its lock file into bench/web/lighthouse/ for
# bench/web/lighthouse.py. Safe to run again.
set -euo pipefail

set=${1:-test}
case $set in
  run | test | ci | web | web-test | debian) ;;
  *) echo "setup: unknown set '$set' (run, test, ci, web, web-test or debian)" >&2; exit 2 ;;
esac

# Qt's X11 and Wayland platform plugins and the desktop's opener for the maker's page are
# what running needs beyond the libraries that qt6-base-dev brings.
packages=()
if [[ $set != web && $set != web-test ]]; then
  packages+=(
    cmake ninja-build g++
    qt6-base-dev libgl-dev qt6-qpa-plugins qt6-wayland
  # The X11 window manager's hints that Qt leaves out are written through XCB.
  libxcb1-dev pkg-config
    xdg-utils
  )
fi
if [[ $set == web || $set == web-test || $set == ci ]]; then
  # The web build needs no Qt: emscripten brings clang, binaryen and Node.js.
  packages+=(cmake ninja-build emscripten zip)
fi
if [[ $set == web-test || $set == ci ]]; then
  # Real browsers driven through WebDriver: Chromium with chromedriver, WebKitGTK's MiniBrowser
  # with WebKitWebDriver on a virtual X display, Firefox ESR through its own Marionette server;
  # PIL for the colours the tests read off their screenshots, fontTools for the characters the
  # web fonts hold, and brotli for the bench's transfer figures.
  packages+=(chromium chromium-driver webkit2gtk-driver firefox-esr xvfb xauth
    python3 python3-selenium python3-pil python3-fonttools python3-brotli)
  # The screen reader test in Chromium: Orca on the AT-SPI bus of a D-Bus session of its own,
  # keys through the X server, pgrep for another Orca of the same user.
  packages+=(orca at-spi2-core dbus xdotool procps)
  # axe-core comes from the npm registry, at the version tests/web/axe/package-lock.json holds.
  command -v npm >/dev/null || packages+=(npm)
fi
if [[ $set == test || $set == ci ]]; then
  packages+=(
    xvfb xauth xdotool x11-utils libxcb-damage0-dev
    desktop-file-utils appstream appstream-util
    dpkg-dev file lintian reuse man-db
    # Desktop tests: a Wayland compositor, a window manager that draws frames, a screen
    # reader (Orca, on the AT-SPI bus) and DejaVu alone for the font test.
    weston openbox at-spi2-core dbus orca fonts-dejavu-core
    # pgrep: Orca and the screen reader test look for another Orca of the same user.
    procps
    # tests/layout_rules.sh looks for include loops in Python.
    python3
  )
fi
if [[ $set == debian ]]; then
  # The source package's Build-Depends beyond run's, for reprotest's builds on this machine;
  # mmdebstrap, sbuild and autopkgtest for the clean chroot; reprotest with faketime, the
  # locales and sudo it varies the second build by, diffoscope for where two builds differ,
  # and the emscripten build of the web zip.
  packages+=(debhelper dpkg-dev python3 man-db bsdextrautils desktop-file-utils appstream appstream-util
    mmdebstrap sbuild autopkgtest uidmap lintian
    reprotest faketime locales-all sudo diffoscope-minimal emscripten zip)
fi
if [[ $set == ci ]]; then
  packages+=(clang clang-format libclang-rt-14-dev valgrind)
fi
if [[ ${TAVRIN_RENDER:-0} == 1 ]]; then
  # scripts/render-assets.sh: SVG rendering, raster conversion, lettering to outlines, GIF writing.
  # scripts/subset-font.sh: the program's font, cut from Noto Sans Mono CJK SC.
  packages+=(imagemagick librsvg2-bin python3 python3-fonttools python3-brotli python3-pil fonts-arphic-ukai
    fonts-noto-cjk)
fi
if [[ ${TAVRIN_LIGHTHOUSE:-0} == 1 ]]; then
  # Debian's npm, unless a Node.js from elsewhere brought its own.
  packages+=(chromium python3)
  command -v npm >/dev/null || packages+=(npm)
fi
if [[ ${TAVRIN_WINDOWS:-0} == 1 ]]; then
  # make windows: the cross compiler, Qt's build from the Debian source, the setup program, the
  # Windows Installer package, and Wine with a display, a window manager and key events for the
  # tests.
  packages+=(g++-mingw-w64-x86-64-posix dpkg-dev perl python3 xz-utils nsis wixl msitools wine64 wine xvfb xauth openbox xdotool x11-utils imagemagick unzip fonts-dejavu-core)
fi

# axe-core for the browser tests, as locked; again only when it is not there.
install_axe() {
  [[ $set == web-test || $set == ci ]] || return 0
  local folder
  folder="$(dirname "$0")/../tests/web/axe"
  [[ -f $folder/node_modules/axe-core/package.json ]] && return 0
  echo "setup ($set): installing axe-core with npm ci"
  (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Lighthouse, exactly as the lock file has it, in the project's own folder.
lighthouse() {
  [[ ${TAVRIN_LIGHTHOUSE:-0} == 1 ]] || return 0
  local folder
  folder=$(cd "$(dirname "$0")/../bench/web/lighthouse" && pwd)
  [[ -x $folder/node_modules/.bin/lighthouse ]] || npm ci --prefix "$folder" --no-audit --no-fund
}

if [[ ${#missing[@]} -eq 0 ]]; then
  lighthouse
  install_axe
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "setup ($set): installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=900 "${missing[@]}"
lighthouse
install_axe
