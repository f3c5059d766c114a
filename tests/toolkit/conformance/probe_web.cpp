// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The probes on the web binding: the page's elements, found by the attributes
// the binding gives them (a window's box is .tv-window[data-w], a control's
// element carries data-w and data-c), and input as real DOM events, which the
// binding's page listeners queue.

#include "probe.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
// clang-format off
EM_JS(void, DispatchLater, (int windowId, int controlId, int keyCode), {
  setTimeout(function() {
    // The lookup happens only when the timeout fires, so an element removed before then drops the
    // input without error; the zero-delay timeout is what defers delivery until after the calling
    // C++ returns.
    var element = document.querySelector('[data-w="' + windowId + '"][data-c="' + controlId + '"]');
    if (!element) return;
    // PostClick passes 0, which no key row uses, to ask for a left-button click instead of a key.
    if (keyCode === 0) {
      element.dispatchEvent(new MouseEvent("click", {bubbles: true, cancelable: true, button: 0}));
      return;
    }
    var names = {8: "Backspace", 9: "Tab", 13: "Enter", 27: "Escape", 32: " "};
    // Keys outside the table become their character in lower case, e.g. 65 gives "a"; keyCode and
    // which still carry 65.
    var key = names[keyCode] || String.fromCharCode(keyCode).toLowerCase();
    element.dispatchEvent(new KeyboardEvent("keydown", {key: key, keyCode: keyCode, which: keyCode,
                                                        bubbles: true, cancelable: true}));
  }, 0);
});
// clang-format on

val Document() {
  return val::global("document");
}

val Query(const val& within, const std::string& selector) {
  return within.call<val>("querySelector", selector);
}

val WindowRoot(std::int32_t windowId) {
  // A window's root is the .tv-window element with matching data-w, or null when that window is
  // not on the page.
  return Query(Document(), ".tv-window[data-w=\"" + std::to_string(windowId) + "\"]");
}

val ControlElement(ControlRef control) {
  return Query(Document(), "[data-w=\"" + std::to_string(control.window) + "\"][data-c=\"" +
                               std::to_string(control.control) + "\"]");
}

}  // namespace

void PostClick(ControlRef control) {
  DispatchLater(control.window, control.control, 0);
}

void PostKey(ControlRef control, int keyCode) {
  DispatchLater(control.window, control.control, keyCode);
}

std::string AnnouncedText(ControlRef control) {
  const val root = WindowRoot(control.window);
  if (root.isNull()) return {};
  // Searched within this window's root only, so equal control ids in another window are never
  // matched.
  const val notice = Query(root, "[data-notice-for=\"" + std::to_string(control.control) + "\"]");
  if (notice.isNull()) return {};
  // An element left in place with empty text reads as "", the same as no announcement.
  return notice["textContent"].as<std::string>();
}

int NoticesInWindow(std::int32_t windowId) {
  const val notices =
      WindowRoot(windowId).call<val>("querySelectorAll", std::string("[data-notice-for]"));
  int count = 0;
  // Only non-empty notices count, matching AnnouncedText's treatment of emptied ones.
  for (int i = 0; i < notices["length"].as<int>(); ++i) {
    if (!notices[i]["textContent"].as<std::string>().empty()) ++count;
  }
  return count;
}

bool IsFrontWindow(std::int32_t windowId) {
  const val root = WindowRoot(windowId);
  if (root.isNull()) return false;
  const val focused = Document()["activeElement"];
  // True when the focused element is the root itself or lies inside it.
  return !focused.isNull() && root.call<bool>("contains", focused);
}

bool ShowsPicture(ControlRef pictureBox) {
  const val box = ControlElement(pictureBox);
  if (box.isNull()) return false;
  const val image = Query(box, "img");
  // A picture counts as shown only when the img has a src attribute, is not display:none, and its
  // src is non-empty.
  if (image.isNull() || !image.call<bool>("hasAttribute", std::string("src"))) return false;
  const val style = val::global("window").call<val>("getComputedStyle", image);
  return style["display"].as<std::string>() != "none" &&
         !image.call<val>("getAttribute", std::string("src")).as<std::string>().empty();
}

bool HiddenFromReaders(ControlRef control) {
  const val element = ControlElement(control);
  // closest checks the element itself and then its ancestors, so aria-hidden on an enclosing
  // window or group box hides every control inside it.
  return !element.isNull() &&
         !element.call<val>("closest", std::string("[aria-hidden=\"true\"]")).isNull();
}
