// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "picture_index.h"

#include <cstddef>

// The picture files as built in by CMakeLists.txt, in the order of PictureIndex.
extern const std::string_view kPictureFiles[];
extern const std::size_t kPictureFilesCount;

namespace {

std::string_view View(PictureIndex picture) {
  const auto index = static_cast<std::size_t>(picture);
  return index < kPictureFilesCount ? kPictureFiles[index] : std::string_view();
}

// Kinds outside 1..4 get no picture rather than a read past the table.
std::string_view Fruit(PictureIndex first, int k) {
  if (k < 1 || k > 4) return {};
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
