// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/sharper_pictures.h"

#include "picture_index.h"

#include <cstddef>

// Built in by CMakeLists.txt: the renders at twice and three times the pictures' size, both
// in the order of PictureIndex without the icon.
extern const std::string_view kSharperPictureFiles[];
extern const std::size_t kSharperPictureFilesCount;

std::string_view SharperPicture(std::string_view picture, int scale) {
  constexpr auto kRendered = static_cast<std::size_t>(PictureIndex::kIcon);
  const auto index = static_cast<std::size_t>(RenderedIndexOf(picture));
  if (index >= kRendered || scale < 2 || scale > 3 || kSharperPictureFilesCount != 2 * kRendered)
    return {};
  return kSharperPictureFiles[static_cast<std::size_t>(scale - 2) * kRendered + index];
}
