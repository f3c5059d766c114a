// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

// The order in which CMakeLists.txt builds the pictures in: each fruit set's four kinds,
// then the marks, the brace, the banner and the icon. The sharper renders follow the same
// order, without the icon.
enum class PictureIndex {
  kSetA1 = 0,
  kSetB1 = 4,
  kMarkRight = 8,
  kMarkWrong,
  kBrace,
  kBanner,
  kIcon,
  kCount,
};

// The pictures' names in the order above: their files are named after them
// (scripts/render-assets.sh), and a stand-in names its picture by them.
inline constexpr std::string_view kPictureNames[] = {
    "set-a-1", "set-a-2",    "set-a-3",    "set-a-4", "set-b-1", "set-b-2", "set-b-3",
    "set-b-4", "mark-right", "mark-wrong", "brace",   "banner",  "icon",
};
static_assert(std::size(kPictureNames) == static_cast<std::size_t>(PictureIndex::kCount));

// The bytes built in for each picture, in the order above: the files themselves, or, where
// the pictures are served as files of their own, their stand-ins (stand_in_pictures.cpp).
extern const std::string_view kPictureFiles[];
extern const std::size_t kPictureFilesCount;

// Where `picture` (the bytes of one of pictures.h's pictures) stands among those with
// sharper renders, or kIcon (the first without) for any other bytes.
PictureIndex RenderedIndexOf(std::string_view picture);
