// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/sharper_pictures.h"

#include "picture_index.h"

#include <cstddef>

// Built in by CMakeLists.txt: the pictures, then their renders at twice and three times
// their size, both in the order of PictureIndex without the icon.
extern const std::string_view kPictureFiles[];
extern const std::size_t kPictureFilesCount;
extern const std::string_view kSharperPictureFiles[];
extern const std::size_t kSharperPictureFilesCount;

std::string_view SharperPicture(std::string_view picture, int scale) {
  constexpr auto kRendered = static_cast<std::size_t>(PictureIndex::kIcon);
  if (picture.empty() || scale < 2 || scale > 3 || kSharperPictureFilesCount != 2 * kRendered)
    return {};
  for (std::size_t i = 0; i < kRendered; ++i) {
    if (kPictureFiles[i] == picture)
      return kSharperPictureFiles[static_cast<std::size_t>(scale - 2) * kRendered + i];
  }
  return {};
}
