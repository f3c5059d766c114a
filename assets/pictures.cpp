// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "picture_index.h"

#include <cstddef>

namespace {

// Bounds-checked against the built-in count, so a table shorter than PictureIndex yields an empty
// view instead of a read past its end.
std::string_view View(PictureIndex picture) {
  const auto index = static_cast<std::size_t>(picture);
  return index < kPictureFilesCount ? kPictureFiles[index] : std::string_view();
}

// Kinds outside 1..4 get no picture rather than a read past the table.
std::string_view Fruit(PictureIndex first, int k) {
  if (k < 1 || k > 4) return {};
  // Kinds follow their set's first entry in order: PictureSetB(3) reads index 4 + 3 - 1 = 6.
  return View(static_cast<PictureIndex>(static_cast<int>(first) + k - 1));
}

}  // namespace

std::string_view PictureSetA(int k) {
  return Fruit(PictureIndex::kSetA1, k);
}
std::string_view PictureSetB(int k) {
  return Fruit(PictureIndex::kSetB1, k);
}
std::string_view MarkRight() {
  return View(PictureIndex::kMarkRight);
}
std::string_view MarkWrong() {
  return View(PictureIndex::kMarkWrong);
}
// Empty bytes, which RenderedIndexOf maps to kIcon, so this picture has no file name and no
// render.
std::string_view EmptyPicture() {
  return {};
}
std::string_view BracePicture() {
  return View(PictureIndex::kBrace);
}
std::string_view BannerPicture() {
  return View(PictureIndex::kBanner);
}
std::string_view TemplatePicture() {
  return PictureSetA(4);
}
std::string_view ProgramIcon() {
  return View(PictureIndex::kIcon);
}

// Matches by comparing bytes, not addresses, over the entries before kIcon; the first equal entry
// wins, and bytes not found give kIcon.
PictureIndex RenderedIndexOf(std::string_view picture) {
  constexpr auto kRendered = static_cast<int>(PictureIndex::kIcon);
  // An empty picture stops here, so it never matches a table entry that happens to be empty.
  if (picture.empty()) return PictureIndex::kIcon;
  for (int i = 0; i < kRendered; ++i) {
    if (View(static_cast<PictureIndex>(i)) == picture) return static_cast<PictureIndex>(i);
  }
  return PictureIndex::kIcon;
}

std::vector<std::string_view> RenderedPictures() {
  std::vector<std::string_view> pictures;
  for (int i = 0; i < static_cast<int>(PictureIndex::kIcon); ++i)
    pictures.push_back(View(static_cast<PictureIndex>(i)));
  return pictures;
}

std::string PictureFileName(std::string_view picture, int scale) {
  const PictureIndex index = RenderedIndexOf(picture);
  // kIcon also stands for unknown bytes, so they and scales outside 1..3 all yield an empty name.
  if (index == PictureIndex::kIcon || scale < 1 || scale > 3) return {};
  std::string name(kPictureNames[static_cast<std::size_t>(index)]);
  const bool photo = index == PictureIndex::kBanner;
  if (scale == 1) return name + (photo ? ".jpg" : ".gif");
  return name + "@" + std::to_string(scale) + (photo ? "x.jpg" : "x.png");
}
