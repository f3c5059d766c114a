// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_pad.h"

#include "dom.h"

#include <emscripten/val.h>

#include <iterator>
#include <string>

using emscripten::val;

namespace {

struct Pad {
  val element = val::undefined();
  std::int32_t window = 0;
};

Pad& ThePad() {
  static Pad pad;
  return pad;
}

// A key's key code is the one the same key typed on a keyboard gives.
struct Key {
  int code;
  const char* name;   // what readers call it
  const char* label;  // markup drawn on it
};

// A delete key's arrow, drawn in the key's text colour.
constexpr const char* kDeleteArrow =
    "<svg viewBox=\"0 0 48 32\" width=\"56\" height=\"37\" aria-hidden=\"true\">"
    "<path d=\"M16 3h27a2 2 0 0 1 2 2v22a2 2 0 0 1-2 2H16L3 16z\" fill=\"none\" "
    "stroke=\"currentColor\" stroke-width=\"3\" stroke-linejoin=\"round\"/>"
    "<path d=\"M23 10l12 12m0-12L23 22\" stroke=\"currentColor\" stroke-width=\"3\" "
    "stroke-linecap=\"round\"/></svg>";

// In the order of a telephone's keys, which a child knows.
const Key kKeys[] = {
    {'1', "1", "1"}, {'2', "2", "2"},           {'3', "3", "3"}, {'4', "4", "4"},
    {'5', "5", "5"}, {'6', "6", "6"},           {'7', "7", "7"}, {'8', "8", "8"},
    {'9', "9", "9"}, {8, "删除", kDeleteArrow}, {'0', "0", "0"}, {13, "判断", "判断"},
};

static_assert(std::size(kKeys) == kPadColumns * kPadRows, "one key in every place of the grid");

std::string PadMarkup(std::int32_t window, std::int32_t box) {
  // The keys take no focus of their own: the answer box keeps it, and its caret,
  // while they are pressed.
  std::string markup = "<div class=\"tv-pad\" role=\"group\" aria-label=\"数字键\" data-w=\"" +
                       std::to_string(window) + "\" data-for=\"" + std::to_string(box) + "\">";
  for (const Key& key : kKeys) {
    markup += "<button type=\"button\" class=\"tv-button tv-key" +
              std::string(key.code == 13 ? " tv-judge" : "") +
              "\" tabindex=\"-1\" data-pad-key=\"" + std::to_string(key.code) + "\" aria-label=\"" +
              key.name + "\">" + key.label + "</button>";
  }
  return markup + "</div>";
}

void Place(const val& pad, double left, double top, double width, double height) {
  SetStyle(pad, "left", Px(left));
  SetStyle(pad, "top", Px(top));
  SetStyle(pad, "width", Px(width));
  SetStyle(pad, "height", Px(height));
}

}  // namespace

bool NumberPadWanted() {
  const val window = val::global("window");
  const val query = val::global("URLSearchParams").new_(window["location"]["search"]);
  const std::string asked = Utf8Of(query.call<val>("get", std::string(kPadParameter)));
  const val pointer = window.call<val>("matchMedia", std::string(kPadPointer));
  return PadWanted(asked, pointer["matches"].as<bool>());
}

void AddNumberPad(WebWindow& window) {
  if (!ThePad().element.isUndefined() || !NumberPadWanted()) return;
  Document()["documentElement"]["classList"].call<void>("add", std::string("tv-touch"));
  for (const WebControl& control : window.controls) {
    if (control.design->kind != ControlKind::kIntegerEdit) continue;
    control.element.call<void>("setAttribute", std::string("inputmode"), std::string("none"));
    window.root.call<void>("insertAdjacentHTML", std::string("beforeend"),
                           Utf8(PadMarkup(window.id, control.id)));
    ThePad() = {window.root["lastElementChild"], window.id};
    // The grid of keys as number_pad_layout.h designs it, which the pad's size is
    // worked out from.
    const val& pad = ThePad().element;
    SetStyle(pad, "grid-template-columns", "repeat(" + std::to_string(kPadColumns) + ", 1fr)");
    SetStyle(pad, "grid-template-rows", "repeat(" + std::to_string(kPadRows) + ", 1fr)");
    SetStyle(pad, "gap", Px(kPadGap));
    SetStyle(pad, "padding", Px(kPadGap));
    return;
  }
}

PadBlock ArrangeNumberPad(const WebWindow& window, double viewWidth, double viewHeight) {
  const PadBlock alone{static_cast<double>(window.form.window.clientWidth),
                       static_cast<double>(window.form.window.clientHeight)};
  const Pad& pad = ThePad();
  if (pad.element.isUndefined() || pad.window != window.id) return alone;
  if (PadGoesBelow(alone, viewWidth, viewHeight)) {
    Place(pad.element, 0, alone.height + kPadGap, alone.width, kPadHeightBelow);
    return PadBelow(alone);
  }
  Place(pad.element, alone.width + kPadGap, 0, kPadWidthBeside, alone.height);
  return PadBeside(alone);
}
