// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fit.h"

#include "dom.h"
#include "font_minimum.h"
#include "number_pad.h"
#include "picture_boxes.h"
#include "registry.h"

#include <emscripten.h>

#include <algorithm>
#include <limits>
#include <string>

using emscripten::val;

// page.css and toolkit.css, written in at build (style_sheet.cmake).
extern const char kToolkitStyleSheet[];

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

constexpr double kTitleHeight = 30;

double Number(const val& value) {
  return value.as<double>();
}

struct ViewportSize {
  double width = 0;
  double height = 0;
};

// Asking the page for its viewport lays the page out first, so it is asked
// while the stage is still empty and again only when the page says it resized.
// The browser's smallest font is read with it: a page zoom changes both.
ViewportSize viewport;
double minimumFont = 1;

void ReadViewport(const val& stage) {
  const val window = val::global("window");
  viewport = {Number(window["innerWidth"]), Number(window["innerHeight"])};
  minimumFont = BrowserMinimumFont(stage);
}

// Places and scales every window for the viewport.
void FitWindows() {
  const auto& windows = Windows().All();
  if (windows.empty()) return;
  const double viewWidth = viewport.width;
  const double viewHeight = viewport.height;
  // The first window is fitted together with its number pad, if it has one.
  const PadBlock first = ArrangeNumberPad(*windows.front(), viewWidth, viewHeight);
  const double fit = FitScale(first, viewWidth, viewHeight);
  double smallestFont = std::numeric_limits<double>::infinity();
  for (const auto& loaded : windows) smallestFont = std::min(smallestFont, SmallestFont(*loaded));
  // Larger text wins over a window that fits: where the browser's minimum asks
  // for more, the windows grow past the viewport and the stage scrolls.
  const double scale = std::max(fit, minimumFont / smallestFont);
  const bool scrolls = scale > fit;
  val stage = Stage();
  stage["dataset"].set("scale", std::to_string(scale));
  SetStyle(stage, "overflow", scrolls ? "auto" : "");
  // Zoomed where the minimum would raise the designed fonts before a transform
  // scaled them; otherwise scaled, drawn as at the designed size.
  const bool zoomed = minimumFont > smallestFont;
  SetTextGrowth(stage, zoomed ? scale : 1, minimumFont);
  const double scrollLeft = scrolls ? Number(stage["scrollLeft"]) : 0;
  const double scrollTop = scrolls ? Number(stage["scrollTop"]) : 0;
  for (const auto& loaded : windows) {
    const bool isFirst = loaded == windows.front();
    const double width = isFirst ? first.width : loaded->form.window.clientWidth;
    const double title = loaded->modal ? kTitleHeight : 0;
    const double height = (isFirst ? first.height : loaded->form.window.clientHeight) + title;
    // A dialog opens over the part of the first window scrolled to.
    const double left = std::max(0.0, (viewWidth - width * scale) / 2) + (isFirst ? 0 : scrollLeft);
    const double top = std::max(0.0, (viewHeight - height * scale) / 2) + title * scale +
                       (isFirst ? 0 : scrollTop);
    if (zoomed) {
      // A zoomed element's own lengths are zoomed with it.
      SetStyle(loaded->root, "zoom", std::to_string(scale));
      SetStyle(loaded->root, "transform",
               "translate(" + Px(left / scale) + "," + Px(top / scale) + ")");
      continue;
    }
    SetStyle(loaded->root, "zoom", "");
    SetStyle(loaded->root, "transform",
             "translate(" + Px(left) + "," + Px(top) + ") scale(" + std::to_string(scale) + ")");
  }
  SetPictureDensity(Number(val::global("window")["devicePixelRatio"]) * scale);
  ShowPicturesAgain();
}

// A page whose Content-Security-Policy keeps to style-src 'self' refuses every
// style element, never a style sheet built through the object model. A browser
// without constructed sheets gets a style element, which such a page refuses.
void AdoptStyleSheet(const char* rules) {
  val document = Document();
  const val sheetClass = val::global("CSSStyleSheet");
  if (!val("adoptedStyleSheets").in(document) || !val("replaceSync").in(sheetClass["prototype"])) {
    val style = CreateElement("style");
    style.set("textContent", std::string(rules));
    document["head"].call<void>("appendChild", style);
    return;
  }
  val sheet = sheetClass.new_();
  sheet.call<void>("replaceSync", std::string(rules));
  // A new array: older browsers hand out a frozen one. The page's own sheets stay.
  document.set("adoptedStyleSheets", document["adoptedStyleSheets"].call<val>("concat", sheet));
}

// A window under a new dialog takes no input from then on, and leaves the
// readers' view (inert) a frame later: readers told first that the focus went
// into the dialog say the dialog as they enter it; told first that the window
// with the focus went away, they settle on the dialog's caption bar and say
// nothing of the dialog.
// clang-format off
EM_JS(void, InstallInert, (), {
  var soon = function(e) {
    return e.target && e.target.closest && e.target.closest("[data-inert-soon]");
  };
  ["keydown", "beforeinput", "pointerdown", "mousedown", "pointerup", "mouseup", "click",
   "change"].forEach(function(type) {
    addEventListener(type, function(e) {
      if (!soon(e)) return;
      e.stopImmediatePropagation();
      if (e.cancelable) e.preventDefault();
    }, true);
  });
  Module["tavrinInert"] = function(element, inert, later) {
    if (!inert || !later) {
      delete element.dataset.inertSoon;
      element.inert = inert;
      return;
    }
    if (element.inert || element.dataset.inertSoon !== undefined) return;
    element.dataset.inertSoon = "";
    var done = false;
    var now = function() {
      if (done) return;
      done = true;
      if (element.dataset.inertSoon === undefined) return;
      delete element.dataset.inertSoon;
      element.inert = true;
    };
    requestAnimationFrame(function() { setTimeout(now, 0); });
    setTimeout(now, 100);
  };
});
// clang-format on

}  // namespace

val Stage() {
  static val stage = [] {
    AdoptStyleSheet(kToolkitStyleSheet);
    val element = CreateElement("div");
    element.set("className", std::string("tv-stage"));
    Document()["body"].call<void>("appendChild", element);
    ReadViewport(element);
    return element;
  }();
  return stage;
}

void ViewportResized() {
  ReadViewport(Stage());
  FitWindows();
}

void WindowsChanged() {
  BlockInput(Inertness::kSoon);
  FitWindows();
}

void BlockInput(Inertness when) {
  static const bool installed = [] {
    InstallInert();
    return true;
  }();
  (void)installed;
  const auto& windows = Windows().All();
  std::size_t firstActive = 0;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (windows[i]->modal) firstActive = i;
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const bool inert = i < firstActive || windows[i]->disabled;
    val::module_property("tavrinInert")(windows[i]->root, inert, when == Inertness::kSoon);
  }
}

bool IsInert(const val& root) {
  return root["inert"].as<bool>() || root["dataset"]["inertSoon"].isString();
}
