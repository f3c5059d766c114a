// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of a build that serves them as files of their own: each a transparent GIF of
// one pixel whose comment names its picture. The program tells its pictures apart by their
// bytes alone, and the site's files hold their pixels, so the program's code carries none.

#include "picture_index.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// A GIF89a screen of 1 x 1 pixels with black and white as its colours, and a graphic
// control block that makes colour 0 transparent.
constexpr std::string_view kHead =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF\x21\xF9\x04\x01\x00\x00\x00\x00"sv;
// The one image, its pixel colour 0 coded as clear, 0, end in 3-bit codes, and the trailer.
constexpr std::string_view kTail =
    "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B"sv;

// kHead, a comment block of `name` (at most 255 characters: one sub-block), kTail.
template <std::size_t kIndex>
constexpr auto MakeStandIn() {
  constexpr std::string_view name = kPictureNames[kIndex];
  static_assert(name.size() <= 255);
  std::array<char, kHead.size() + 3 + name.size() + 1 + kTail.size()> bytes{};
  std::size_t at = 0;
  for (const char c : kHead) bytes[at++] = c;
  bytes[at++] = '\x21';
  bytes[at++] = '\xFE';
  bytes[at++] = static_cast<char>(name.size());
  for (const char c : name) bytes[at++] = c;
  bytes[at++] = '\0';
  for (const char c : kTail) bytes[at++] = c;
  return bytes;
}

template <std::size_t kIndex>
constexpr auto kStandIn = MakeStandIn<kIndex>();

template <std::size_t kIndex>
constexpr std::string_view kView{kStandIn<kIndex>.data(), kStandIn<kIndex>.size()};

}  // namespace

const std::string_view kPictureFiles[] = {
    kView<0>, kView<1>, kView<2>, kView<3>,  kView<4>,  kView<5>,  kView<6>,
    kView<7>, kView<8>, kView<9>, kView<10>, kView<11>, kView<12>,
};
const std::size_t kPictureFilesCount = std::size(kPictureFiles);
static_assert(std::size(kPictureFiles) == static_cast<std::size_t>(PictureIndex::kCount));
