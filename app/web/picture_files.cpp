// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_files.h"

#include "assets/pictures.h"

#include <emscripten.h>

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// A render that cannot be fetched (the network off before it was ever kept) is
// no fault: its picture box shows the picture's own pixels instead. Fetched for
// later, the renders wait until the pictures on the page are in, so as not to
// hold them up on a slow network. `files` holds one name a line.
// clang-format off
EM_JS(void, FetchQuietly, (const char* files), {
  var names = UTF8ToString(files).split("\n").filter(Boolean);
  var shown = Array.prototype.map.call(document.images, function(image) {
    return image.decode().catch(function() {});
  });
  Promise.all(shown).then(function() {
    names.forEach(function(name) { fetch(name, { priority: "low" }).catch(function() {}); });
  });
});
// clang-format on

}  // namespace

// The site serves each render as WebP, which every engine reads, in far fewer
// bytes (assets/tools/write_webp.py), and the designed size as it is.
std::string PictureFile(std::string_view picture, int scale) {
  const std::string name = PictureFileName(picture, scale);
  if (name.empty()) return name;
  if (scale == 1) return "pictures/" + name;
  return "pictures/" + name.substr(0, name.rfind('.')) + ".webp";
}

void FetchSharperPictures(int scale) {
  if (scale < 2 || scale > 3) return;
  std::string files;
  for (const std::string_view picture : RenderedPictures())
    files += PictureFile(picture, scale) + '\n';
  FetchQuietly(files.c_str());
}
