// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font/faces.h"

#include <cstddef>

// Regular and bold, built in by CMakeLists.txt.
extern const std::string_view kFontFaceFiles[];
extern const std::size_t kFontFaceFilesCount;

std::vector<std::string_view> ProgramFontFaces() {
  return {kFontFaceFiles, kFontFaceFiles + kFontFaceFilesCount};
}
