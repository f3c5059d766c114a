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

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// Designed pixels are CSS pixels at scale 1. Text and pictures never take part
// in a selection or a drag; a double tap never zooms. Every control's face,
// border, text colour, padding and the list's arrow are the page's own, so that
// each engine draws them alike, and text is set without the spacing some engines
// add or take away around punctuation and between Han and Latin letters: full-width
// punctuation keeps its full width, and a wrapped label breaks its lines alike.
// The list's line starts at its top edge, with its border drawn over it, and ends
// two pixels above its bottom edge (the line's height is set with the list's
// face), so that its text, nearly as tall as the list, stays clear of the lower
// border in every engine.
// On a touch screen the small controls a finger presses take the press from a
// band around them, at least 46 designed pixels across (a caption bar's close
// button: above it, as the dialog lies over its lower edge), while what is
// drawn stays as it is: a transparent label and the list grow by transparent
// borders, which their text is clipped inside of as before.
// Forced colours (a high-contrast theme) drop shadows and gradients and paint
// every border in the theme's colours: the sunken edge becomes a border, a
// dialog's caption bar is outlined as the dialog is, and
// the two controls whose bands are transparent borders keep their own colours,
// the theme's named ones, so that the bands stay unseen: the list with its
// outline and arrow, the address in the theme's colour of links. The buttons,
// whose bands leave them unclipped, keep theirs too: Firefox draws the edge of
// an unclipped button in forced colours only at its corners.
// Where the browser's minimum font size would raise the designed fonts, the
// windows are zoomed, and the text in them is zoomed back and set at the grown
// size (font_minimum.h): the list and the text holders.
constexpr const char* kStyleSheet = R"css(
html, body { margin: 0; height: 100%; overflow: hidden; background: #fff;
  -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
.tv-stage { position: fixed; inset: 0; overflow: hidden; touch-action: manipulation;
  user-select: none; -webkit-user-select: none; -webkit-touch-callout: none;
  -webkit-tap-highlight-color: transparent; }
.tv-window { position: absolute; left: 0; top: 0; transform-origin: 0 0; }
.tv-window:focus { outline: none; }
.tv-window[data-modal] { box-shadow: 0 4px 24px rgba(0, 0, 0, 0.35); outline: 1px solid #888; }
.tv-client { position: relative; overflow: hidden; font: 12px/1 "Tavrin UI", sans-serif;
  text-spacing-trim: space-all; text-autospace: no-autospace; }
.tv-client * { box-sizing: border-box; margin: 0; }
.tv-c { position: absolute; overflow: hidden; padding: 0; border: 0; }
.tv-label { display: flex; white-space: pre; }
.tv-label > span { flex: none; }
.tv-label.tv-wrap { display: block; white-space: pre-wrap; line-break: normal; }
.tv-edge { padding: 2px; box-shadow: inset 1px 1px #a0a0a0, inset -1px -1px #fff,
  inset 2px 2px #696969, inset -2px -2px #e3e3e3; }
.tv-button { appearance: none; -webkit-appearance: none; border: 1px solid #adadad; border-radius: 0;
  background: #efefef; color: #000; white-space: normal; line-height: 1.1; }
.tv-button:active { background: #cce4f7; border-color: #005499; }
.tv-button:focus-visible { outline: 1px dotted #000; outline-offset: -4px; }
.tv-edit { appearance: none; -webkit-appearance: none; border-radius: 0; outline: none;
  user-select: text; -webkit-user-select: text; }
.tv-combo { appearance: none; -webkit-appearance: none; border: 0; border-radius: 0;
  box-shadow: inset 0 0 0 1px #7a7a7a; color: #000; padding: 0 14px 2px 3px;
  background: linear-gradient(45deg, transparent 50%, #333 50%) right 9px center / 4px 4px no-repeat,
    linear-gradient(135deg, #333 50%, transparent 50%) right 5px center / 4px 4px no-repeat, #fff; }
.tv-group { overflow: visible; }
.tv-frame { position: absolute; left: 0; right: 0; top: 9px; bottom: 0;
  border: 1px solid #dcdcdc; box-shadow: inset 1px 1px #fff; }
.tv-legend { position: absolute; left: 8px; top: 0; padding: 0 2px; white-space: pre;
  background: inherit; line-height: 1; }
.tv-picture > img { position: absolute; left: 0; top: 0; width: 100%; height: 100%; }
.tv-title { position: absolute; left: 0; right: 0; top: -30px; height: 30px; display: flex;
  align-items: center; justify-content: space-between; background: #fff;
  font: 14px/1 "Tavrin UI", sans-serif; padding-left: 8px; border-bottom: 1px solid #ddd; }
.tv-close { appearance: none; -webkit-appearance: none; width: 46px; height: 30px; padding: 0;
  border: 0; border-radius: 0; background: transparent; color: #000;
  font: 18px/1 "Tavrin UI", sans-serif; }
.tv-close:hover { background: #e81123; color: #fff; }
.tv-touch .tv-c.tv-button, .tv-touch .tv-close { overflow: visible; }
.tv-touch .tv-close { position: relative; }
.tv-touch .tv-c.tv-button::after, .tv-touch .tv-close::after { content: ""; position: absolute;
  inset: min(0px, 50% - 23px) min(0px, 50% - 23px); }
.tv-touch .tv-close::after { inset: -16px 0 0; }
.tv-touch .tv-c.tv-transparent { box-sizing: content-box; margin: -11px;
  border: 11px solid transparent; }
.tv-touch .tv-combo { height: auto !important; margin-top: -12px;
  border-block: 12px solid transparent; background-clip: padding-box; }
.tv-pad { position: absolute; display: grid; grid-template-columns: repeat(3, 1fr);
  grid-template-rows: repeat(4, 1fr); gap: 8px; padding: 8px; box-sizing: border-box;
  background: rgb(240, 240, 240); }
.tv-key { font: 52px/1 "Tavrin UI", sans-serif; padding: 0; display: flex;
  align-items: center; justify-content: center; }
.tv-key.tv-judge { font-size: 40px; }
.tv-live, .tv-reader { position: absolute; width: 1px; height: 1px; overflow: hidden;
  clip-path: inset(50%); white-space: nowrap; }
.tv-grown .tv-label > span:first-child, .tv-grown .tv-c.tv-button > span, .tv-grown .tv-legend {
  zoom: calc(1 / var(--tv-grow)); font-size: calc(var(--tv-font) * var(--tv-grow)); }
.tv-grown .tv-title > span { zoom: calc(1 / var(--tv-grow));
  font-size: max(calc(14px * var(--tv-grow)), var(--tv-minimum)); }
.tv-grown .tv-label.tv-wrap > span:first-child, .tv-grown .tv-c.tv-button > span { display: block; }
.tv-grown .tv-legend { left: calc(8px * var(--tv-grow)); padding: 0 calc(2px * var(--tv-grow)); }
.tv-grown .tv-combo { zoom: calc(1 / var(--tv-grow));
  font-size: calc(var(--tv-font) * var(--tv-grow)) !important;
  padding: 0 calc(14px * var(--tv-grow)) calc(2px * var(--tv-grow)) calc(3px * var(--tv-grow));
  box-shadow: inset 0 0 0 calc(1px * var(--tv-grow)) #7a7a7a;
  background-position: right calc(9px * var(--tv-grow)) center, right calc(5px * var(--tv-grow)) center;
  background-size: calc(4px * var(--tv-grow)) calc(4px * var(--tv-grow)); }
.tv-touch .tv-grown .tv-combo { margin-top: calc(-12px * var(--tv-grow));
  border-block-width: calc(12px * var(--tv-grow)); }
@media (forced-colors: active) {
  .tv-edge { box-shadow: none; border: 2px solid CanvasText; padding: 0; }
  .tv-stage .tv-combo { forced-color-adjust: none; color: CanvasText !important;
    background-color: Canvas !important;
    box-shadow: inset 0 0 0 calc(1px * var(--tv-grow, 1)) CanvasText;
    background-image: linear-gradient(45deg, transparent 50%, CanvasText 50%),
      linear-gradient(135deg, CanvasText 50%, transparent 50%); }
  .tv-combo option { forced-color-adjust: auto; }
  .tv-c.tv-transparent { forced-color-adjust: none; color: LinkText !important; }
  .tv-c.tv-button { forced-color-adjust: none; color: ButtonText !important;
    background-color: ButtonFace !important; border-color: ButtonBorder; }
  .tv-c.tv-button:active { color: HighlightText !important; background-color: Highlight !important;
    border-color: Highlight; }
  .tv-c.tv-button:focus-visible { outline-color: ButtonText; }
  .tv-c.tv-button:disabled { color: GrayText !important; border-color: GrayText; }
  .tv-title { outline: 1px solid CanvasText; }
}
)css";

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
  const double fit = std::min(viewWidth / first.width, viewHeight / first.height);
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
    AdoptStyleSheet(kStyleSheet);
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
