// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_files.h"

#include "assets/pictures.h"

#include <emscripten/val.h>

#include <array>

namespace {

struct PictureFile {
  std::string_view picture;
  const char* name;
  const char* extension;  // of the renders
};

// The renders' names, as scripts/render-assets.sh writes them.
std::array<PictureFile, 12> Files() {
  return {{
      {PictureSetA(1), "set-a-1", "png"},
      {PictureSetA(2), "set-a-2", "png"},
      {PictureSetA(3), "set-a-3", "png"},
      {PictureSetA(4), "set-a-4", "png"},
      {PictureSetB(1), "set-b-1", "png"},
      {PictureSetB(2), "set-b-2", "png"},
      {PictureSetB(3), "set-b-3", "png"},
      {PictureSetB(4), "set-b-4", "png"},
      {MarkRight(), "mark-right", "png"},
      {MarkWrong(), "mark-wrong", "png"},
      {BracePicture(), "brace", "png"},
      {BannerPicture(), "banner", "jpg"},
  }};
}

std::string Address(const PictureFile& file, int scale) {
  return std::string("pictures/") + file.name + "@" + std::to_string(scale) + "x." + file.extension;
}

}  // namespace

std::string SharperPictureFile(std::string_view picture, int scale) {
  if (picture.empty() || scale < 2 || scale > 3) return {};
  // The program passes the pictures' own bytes around: the same views as here.
  for (const PictureFile& file : Files()) {
    if (file.picture.data() == picture.data() || file.picture == picture) {
      return Address(file, scale);
    }
  }
  return {};
}

void FetchSharperPictures(int scale) {
  if (scale < 2 || scale > 3) return;
  const emscripten::val window = emscripten::val::global("window");
  for (const PictureFile& file : Files())
    window.call<emscripten::val>("fetch", Address(file, scale));
}
