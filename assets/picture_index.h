// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// Where `picture` (the bytes of one of pictures.h's pictures) stands among those with
// sharper renders, or kIcon (the first without) for any other bytes.
PictureIndex RenderedIndexOf(std::string_view picture);
