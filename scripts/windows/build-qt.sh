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
  # What follows only makes the DLLs smaller: -Os, and the parts of Qt the program never reaches
  # (it shows labels, line edits, buttons, a group box, a drop-down list and the fatal message
  # box, draws pictures and text, and opens an address). Kept although unused: the main window
  # with its tool bar, menu bar and tabs (Qt's compatibility code includes them, and the main
  # window does not build without tabs), the command link button, input dialog, text edit and
  # table view (the native style includes them), and XPM pictures (drag and drop, which the
  # line edit does, takes its cursors from them).
  -DFEATURE_optimize_size=ON
  -DFEATURE_mimetype_database=OFF
  -DFEATURE_jalalicalendar=OFF
  -DFEATURE_hijricalendar=OFF
  -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_transposeproxymodel=OFF
  -DFEATURE_concatenatetablesproxymodel=OFF
  -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF
  -DFEATURE_pdf=OFF
  -DFEATURE_picture=OFF
  -DFEATURE_movie=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_sessionmanager=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_undocommand=OFF
  -DFEATURE_undostack=OFF
  -DFEATURE_undogroup=OFF
  -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_filesystemmodel=OFF
  -DFEATURE_datetimeedit=OFF
  -DFEATURE_calendarwidget=OFF
  -DFEATURE_textbrowser=OFF
  -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_splashscreen=OFF
  -DFEATURE_lcdnumber=OFF
  -DFEATURE_fontcombobox=OFF
  -DFEATURE_toolbox=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_statusbar=OFF
  -DFEATURE_dial=OFF
  -DFEATURE_keysequenceedit=OFF
  -DFEATURE_colordialog=OFF
  -DFEATURE_filedialog=OFF
  -DFEATURE_fontdialog=OFF
  -DFEATURE_progressdialog=OFF
  -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_undoview=OFF
  -DFEATURE_columnview=OFF
  -DFEATURE_listwidget=OFF
  -DFEATURE_tablewidget=OFF
  -DFEATURE_treewidget=OFF
  -DFEATURE_datawidgetmapper=OFF
  -DFEATURE_fscompleter=OFF
  -DFEATURE_graphicsview=OFF
  -DFEATURE_splitter=OFF
  -DFEATURE_formlayout=OFF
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
