// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_tab.h"

#include <emscripten.h>

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// The stops are taken in page order, which is the order a reader walks the
// screen. A window that takes no input (inert, or about to be) and a dialog
// that has closed but not yet left the page (no data-w) have none. The focus
// is moved here rather than left to the browser: Safari's Tab skips buttons
// unless the user asked for them, and with none left, leaves the page.
// clang-format off
EM_JS(void, InstallModalTab, (), {
  var stops = "button, input, select, textarea, a[href], [tabindex]";
  function takesInput(w) { return !w.inert && w.dataset.inertSoon === undefined; }
  document.addEventListener("keydown", function(e) {
    // WebKitGTK names Shift+Tab "Unidentified", with Tab's key code.
    if ((e.key !== "Tab" && e.keyCode !== 9) || e.ctrlKey || e.altKey || e.metaKey) return;
    if (!document.querySelector('.tv-window[data-w][aria-modal="true"]')) return;
    e.preventDefault();
    var list = [];
    document.querySelectorAll(".tv-window[data-w]").forEach(function(w) {
      if (!takesInput(w)) return;
      w.querySelectorAll(stops).forEach(function(s) {
        if (s.tabIndex >= 0 && !s.disabled && s.getClientRects().length) list.push(s);
      });
    });
    if (!list.length) return;
    var at = list.indexOf(document.activeElement);
    var next = at < 0 ? (e.shiftKey ? list.length - 1 : 0)
                      : (at + (e.shiftKey ? list.length - 1 : 1)) % list.length;
    list[next].focus({ preventScroll: true });
  });
});
// clang-format on

}  // namespace

void KeepTabInModalWindows() {
  static const bool installed = [] {
    InstallModalTab();
    return true;
  }();
  (void)installed;
}
