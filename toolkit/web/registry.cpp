// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "registry.h"

#include "dom.h"

#include <string>

using emscripten::val;

namespace {

constexpr int kDialogLingerMilliseconds = 300;

}  // namespace

Registry& Windows() {
  static Registry windows;
  return windows;
}

// A dialog's box leaves the page a moment after it closes, unseen and out of
// the way meanwhile: readers that hear of its removal before the focus that
// went back to the window under it keep that focus unsaid, and keys typed next
// go to the page rather than the control.
void RemoveWindow(WebWindow& window) {
  if (window.modal) {
    SetStyle(window.root, "opacity", "0");
    SetStyle(window.root, "pointer-events", "none");
    window.root.call<void>("removeAttribute", std::string("aria-modal"));
    window.root.call<void>("removeAttribute", std::string("data-w"));
    window.root.call<void>("removeAttribute", std::string("data-name"));
    val::global("setTimeout")(window.root["remove"].call<val>("bind", window.root),
                              kDialogLingerMilliseconds);
  } else {
    window.root.call<void>("remove");
  }
  Windows().Remove(window);
}
