// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dom.h"

#include <emscripten.h>

#include <cstdio>

using emscripten::val;

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// Readers told of a control's new description in the same turn as the focus
// coming to it say the description twice, once with the control and once as
// news: the focus comes a turn later to a control whose description has just
// changed, once the browser has drawn a frame with the change (a tenth of a
// second at most, where it draws none), when the description is no news to
// them, as on the desktop. A focus
// asked for later in the turn goes first and takes its place. Nothing scrolls:
// the stage is fitted to the viewport.
// clang-format off
EM_JS(void, InstallFocus, (), {
  var turn = 0, holding = false, held = null, hidden = null;
  function focus(element) { element.focus({preventScroll: true}); }
  Module["tavrinFocus"] = function(element) {
    var mine = ++turn;
    if (holding) { held = element; return; }
    if (element.dataset && element.dataset.newDescription !== undefined) {
      // The browser tells readers of the page's changes as it draws the next frame.
      var done = false;
      var later = function() {
        if (done) return;
        done = true;
        if (mine === turn && element.isConnected) focus(element);
      };
      requestAnimationFrame(function() { setTimeout(later, 0); });
      setTimeout(later, 100);
      return;
    }
    focus(element);
  };
  Module["tavrinHoldFocus"] = function(hide) {
    holding = true;
    hidden = hide;
    hidden.setAttribute("aria-hidden", "true");
  };
  // The focus held goes where it was to go: at once when someone presses a key
  // or a pointer, who means the window, before the press reaches anything, so
  // that a typed character goes with it.
  function release(now) {
    if (!holding) return;
    holding = false;
    var element = held;
    held = null;
    hidden.removeAttribute("aria-hidden");
    hidden = null;
    if (!element || !element.isConnected) return;
    if (now) focus(element);
    else Module["tavrinFocus"](element);
  }
  Module["tavrinReleaseFocus"] = function() { release(false); };
  Module["tavrinFocusTarget"] = function() { return held || document.activeElement; };
  document.addEventListener("keydown", function() { release(true); }, true);
  document.addEventListener("pointerdown", function() { release(true); }, true);
  // A focus that someone else gave while it is held, their own choice, stays.
  document.addEventListener("focusin", function() {
    if (!holding) return;
    held = null;
    release(false);
  }, true);
});
// clang-format on

void InstallFocusOnce() {
  static const bool installed = [] {
    InstallFocus();
    return true;
  }();
  (void)installed;
}

}  // namespace

val Document() {
  return val::global("document");
}

val CreateElement(const char* tag) {
  return Document().call<val>("createElement", std::string(tag));
}

val Utf8(std::string_view text) {
  return val(std::string(text));
}

std::string Utf8Of(const val& jsString) {
  return jsString.isString() ? jsString.as<std::string>() : std::string();
}

void Focus(const val& element) {
  InstallFocusOnce();
  val::module_property("tavrinFocus")(element);
}

val FocusTarget() {
  InstallFocusOnce();
  return val::module_property("tavrinFocusTarget")();
}

void HoldFocus(const val& hiddenMeanwhile) {
  InstallFocusOnce();
  val::module_property("tavrinHoldFocus")(hiddenMeanwhile);
}

void SetStyle(const val& element, const char* property, const std::string& value) {
  element["style"].call<void>("setProperty", std::string(property), value);
}

std::string Px(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%gpx", pixels);
  return text;
}

std::string CssColor(Color color, std::string_view system) {
  if (color.source == Color::Source::kSystem) return std::string(system);
  if (color.source == Color::Source::kFace) color = kFaceRgb;
  char text[24];
  std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", color.r, color.g, color.b);
  return text;
}

double FontSize(const Font& font) {
  constexpr int kDefaultPixelHeight = 12;
  return font.pixelHeight > 0 ? font.pixelHeight : kDefaultPixelHeight;
}

// Every control is drawn in the program's own face, which the page loads as a web font.
std::string CssFont(const Font& font) {
  std::string css = font.italic ? "italic " : "";
  css += std::to_string(font.weight) + " ";
  css += Px(FontSize(font));
  css += "/1 \"Tavrin UI\", sans-serif";
  return css;
}
