#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; skips what is there.
# Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-wayland
  xvfb xauth xdotool x11-utils
  # Desktop tests: a Wayland compositor, a window manager that draws frames, a screen reader's
  # view (AT-SPI) and DejaVu alone for the font test.
  weston openbox at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0 fonts-dejavu-core
  clang clang-format libclang-rt-14-dev
  valgrind
  desktop-file-utils appstream dpkg-dev file
  libxcb1-dev
)
if [[ ${TAVRIN_RENDER:-0} == 1 ]]; then
  # scripts/render-assets.sh: SVG rendering, raster conversion, lettering to outlines.
  # scripts/subset-font.sh: the program's font, cut from Noto Sans Mono CJK SC.
  packages+=(imagemagick librsvg2-bin python3 python3-fonttools fonts-arphic-ukai fonts-noto-cjk)
fi
if [[ ${TAVRIN_WINDOWS:-0} == 1 ]]; then
  # make windows: the cross compiler, Qt's build from the Debian source, the setup program,
  # and Wine with a display and key events for the tests.
  packages+=(g++-mingw-w64-x86-64-posix dpkg-dev perl python3 xz-utils nsis wine64 wine xvfb xauth xdotool x11-utils imagemagick unzip fonts-dejavu-core)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
