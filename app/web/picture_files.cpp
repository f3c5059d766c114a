// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_files.h"

#include "assets/pictures.h"
#include "toolkit_web/picture_files.h"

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

// The brace is squeezed to the width of each question, down to a sixth of its
// file's: it is drawn from its drawing (make_site.cmake puts it on the site in
// place of its renders).
bool DrawnFromDrawing(std::string_view picture) {
  return picture == BracePicture();
}

}  // namespace

// The site serves each render as WebP, which every engine reads, in far fewer
// bytes (assets/tools/write_webp.py), the designed size as it is, and a drawing
// as SVG.
std::string PictureFile(std::string_view picture, int scale) {
  const bool drawn = DrawnFromDrawing(picture);
  const std::string name = PictureFileName(picture, scale == kDrawingScale ? 1 : scale);
  if (name.empty() || (scale == kDrawingScale && !drawn) || (scale > 1 && drawn)) return {};
  if (scale == 1) return "pictures/" + name;
  const std::string stem = name.substr(0, name.rfind('.'));
  return "pictures/" + stem + (scale == kDrawingScale ? ".svg" : ".webp");
}

void FetchSharperPictures(int scale) {
  if (scale < 2 || scale > kLargestRenderScale) return;
  std::string files;
  for (const std::string_view picture : RenderedPictures()) {
    if (const std::string file = PictureFile(picture, scale); !file.empty()) files += file + '\n';
  }
  FetchQuietly(files.c_str());
}
