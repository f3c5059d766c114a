#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Qt that the Windows program links against: the host's own Qt version, from
# Debian's source package, cross-compiled with MinGW-w64 and cut down to what the program
# uses. The result lands in a cache outside the checkout, keyed by everything that goes into
# it (key_inputs below), and is reused when it is already there.
# `build-qt.sh --prefix` prints the prefix for the current inputs without building anything.
# Prints the prefix on standard output and nothing else there: the progress and the Qt build's
# own output go to standard error, so a caller takes the prefix with $(...) and the log it
# writes to is only ever appended to.
set -euo pipefail
exec 3>&1 1>&2

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$(cd "$here/../../cmake" && pwd)/mingw-toolchain.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavrin

# The same Qt as the host's tools (moc, rcc, uic), which the cross build runs.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%%+*}

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=ON
  -DFEATURE_widgets=ON
  -DFEATURE_testlib=ON
  -DFEATURE_style_windowsvista=ON
  -DFEATURE_gif=ON
  -DFEATURE_jpeg=ON
  -DFEATURE_ico=ON
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_zstd=OFF
  # No OpenGL at all, not even loaded at run time: the program paints with the raster engine.
  -DINPUT_opengl=no
  -DFEATURE_openssl=OFF
  -DFEATURE_accessibility=ON
  # Debian's source leaves out the Wintab headers; the program has no use for a tablet.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
# Everything that shapes what lands in the prefix: the source, the options, the compiler and
# its runtime, the toolchain file, and the steps that build, install and gather the notices
# (this script and qt-notices.py). Any change gives a new prefix, never a reused old one.
key_inputs() {
  printf '%s\n' "qt6-base $version" "${options[@]}"
  dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  local f
  for f in "$toolchain" "$here/build-qt.sh" "$here/qt-notices.py"; do
    printf '== %s\n' "$(basename "$f")"
    cat "$f"
  done
}
key=$(key_inputs | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-$key

if [[ ${1:-} == --prefix ]]; then
  echo "$prefix" >&3
  exit 0
fi

if [[ -f $prefix/.complete ]]; then
  echo "qt: reusing $prefix"
  echo "$prefix" >&3
  exit 0
fi

work=$cache/qt-build-$upstream-$key
mkdir -p "$work"
started=$(date +%s)

# The machine's sources name binary packages only; a private apt configuration adds the
# matching source lines for the same mirrors and suites without touching the system's.
fetch_source() {
  local apt=$work/apt
  rm -rf "$apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/sources.list"
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  local aptopts=(
    -o "Dir::Etc::SourceList=$apt/sources.list"
    -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=$(id -un)"
    -o Debug::NoLocking=1
  )
  apt-get "${aptopts[@]}" update -qq
  (cd "$work" && apt-get "${aptopts[@]}" source -qq "qt6-base=$version")
}

src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n1)
if [[ -z $src || ! -f $src/CMakeLists.txt ]]; then
  echo "qt: fetching the source of qt6-base $version"
  fetch_source
  src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n1)
fi

echo "qt: configuring $src for Windows into $prefix"
rm -rf "$work/build" "$prefix"
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}"
cmake --build "$work/build"
cmake --install "$work/build" --strip
# What ships beside the DLLs: Qt's licence, the notices of the libraries built into them, and
# where the source came from.
notices=$prefix/share/tavrin-notices
mkdir -p "$notices"
cp "$src/LICENSES/LGPL-3.0-only.txt" "$notices/"
python3 "$here/qt-notices.py" "$src" >"$notices/Qt-third-party.txt"
echo "qt6-base $version" >"$notices/debian-source"
key_inputs >"$prefix/.key-inputs"
touch "$prefix/.complete"
rm -rf "$work"
echo "qt: built in $(($(date +%s) - started)) s"
echo "$prefix" >&3
