// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit_web/first_focus.h"

#include "dom.h"
#include "fit.h"

#include <emscripten.h>

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// clang-format off
EM_JS(void, ReleaseTheFocusOnceSettled, (int afterLoad, int atMost), {
  var release = function() { Module["tavrinReleaseFocus"](); };
  var navigation = performance.getEntriesByType ? performance.getEntriesByType("navigation")[0] : null;
  if (navigation && navigation.loadEventEnd > 0 && performance.now() - navigation.loadEventEnd > afterLoad) {
    release();
    return;
  }
  var limit = setTimeout(release, atMost);
  function settled() {
    var frames = false, time = false;
    var done = function() { if (frames && time) { clearTimeout(limit); release(); } };
    requestAnimationFrame(function() { requestAnimationFrame(function() { frames = true; done(); }); });
    setTimeout(function() { time = true; frames = frames || document.hidden; done(); }, afterLoad);
  }
  if (document.readyState === "complete") settled();
  else addEventListener("load", settled, {once: true});
});
// clang-format on

// How long after the load event a reader has heard of it, on a busy machine too,
// and the longest the focus waits for a page whose load does not end.
constexpr int kAfterLoadMs = 1000;
constexpr int kAtMostMs = 2500;

}  // namespace

void HoldTheFocusUntilThePageSettles() {
  HoldFocus(Stage());
  ReleaseTheFocusOnceSettled(kAfterLoadMs, kAtMostMs);
}
