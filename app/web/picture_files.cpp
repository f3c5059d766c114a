// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_files.h"

#include "assets/pictures.h"

#include <emscripten/val.h>

std::string SharperPictureFile(std::string_view picture, int scale) {
  const std::string name = SharperPictureFileName(picture, scale);
  return name.empty() ? name : "pictures/" + name;
}

void FetchSharperPictures(int scale) {
  if (scale < 2 || scale > 3) return;
  const emscripten::val window = emscripten::val::global("window");
  for (const std::string_view picture : RenderedPictures())
    window.call<emscripten::val>("fetch", SharperPictureFile(picture, scale));
}
