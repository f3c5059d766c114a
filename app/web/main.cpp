// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a browser page: the same windows and drill as on the desktop,
// on the toolkit's web binding.

#include "drill/state.h"
#include "forms/main_form.h"
#include "picture_files.h"
#include "toolkit/form.h"
#include "toolkit_web/picture_files.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// EM_ASYNC_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// Screen readers say that a page loads, and that it has loaded, once the browser
// tells them its load is over, which comes a few frames after the page's load
// event; a window that has the focus before that has its question said first and
// "loading" after it, or not at all. The window shows two frames and 0.15 s after
// the load event, at most 0.8 s after the program starts.
// clang-format off
EM_ASYNC_JS(void, WaitForThePageToSettle, (), {
  var navigation = performance.getEntriesByType ? performance.getEntriesByType("navigation")[0] : null;
  if (navigation && navigation.loadEventEnd > 0 && performance.now() - navigation.loadEventEnd > 150) return;
  await new Promise(function(resolve) {
    var limit = setTimeout(resolve, 800);
    function settled() {
      var frames = false, time = false;
      var done = function() { if (frames && time) { clearTimeout(limit); resolve(); } };
      requestAnimationFrame(function() { requestAnimationFrame(function() { frames = true; done(); }); });
      setTimeout(function() { time = true; frames = frames || document.hidden; done(); }, 150);
    }
    if (document.readyState === "complete") settled();
    else addEventListener("load", settled, {once: true});
  });
});
// clang-format on

}  // namespace

int main() {
  AllocateCopySlots();
  std::atexit(ReleaseCopySlots);
  SetPictureFileResolver(SharperPictureFile);
  WaitForThePageToSettle();
  LoadWindow(MainForm());
  FetchSharperPictures(PictureScale());
  return RunMessageLoop();
}
