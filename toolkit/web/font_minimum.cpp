// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_minimum.h"

#include "dom.h"
#include "form_rows.h"

#include <algorithm>
#include <string>

using emscripten::val;

namespace {

// A font no browser raises by default: Chromium's smaller, logical minimum
// spares sizes given in pixels below it.
constexpr double kProbeFont = 1;

bool ShowsText(ControlKind kind) {
  return kind != ControlKind::kPictureBox;
}

}  // namespace

double BrowserMinimumFont(const val& stage) {
  val probe = CreateElement("span");
  SetStyle(probe, "font-size", Px(kProbeFont));
  SetStyle(probe, "position", "absolute");
  SetStyle(probe, "visibility", "hidden");
  stage.call<void>("appendChild", probe);
  const val style = val::global("window").call<val>("getComputedStyle", probe);
  const double size = val::global("parseFloat")(style["fontSize"]).as<double>();
  probe.call<void>("remove");
  return size > kProbeFont ? size : kProbeFont;
}

double SmallestFont(const WebWindow& window) {
  double smallest = 0;
  for (const WebControl& control : window.controls) {
    if (!ShowsText(control.design->kind)) continue;
    const LookRow* look = FindLook(window.form, control.design->id);
    const double size = FontSize(look != nullptr ? look->font : Font{});
    smallest = smallest == 0 ? size : std::min(smallest, size);
  }
  return smallest == 0 ? FontSize(Font{}) : smallest;
}

void SetTextGrowth(const val& stage, double growth) {
  static bool wasGrown = false;
  const bool grown = growth > 1;
  if (!grown && !wasGrown) return;
  wasGrown = grown;
  stage["classList"].call<void>("toggle", std::string("tv-grown"), grown);
  SetStyle(stage, "--tv-grow", grown ? std::to_string(growth) : "");
  // A list draws its text itself, so it is drawn unzoomed at the grown size
  // (the page's style sheet), and its place and size are grown to match.
  const double factor = grown ? growth : 1;
  for (const auto& window : Windows().All()) {
    for (const WebControl& control : window->controls) {
      if (control.design->kind != ControlKind::kCombo) continue;
      const val& element = control.element;
      SetStyle(element, "left", Px(control.left * factor));
      SetStyle(element, "top", Px(control.top * factor));
      SetStyle(element, "width", Px(control.width * factor));
      SetStyle(element, "height", Px(control.height * factor));
      SetStyle(element, "line-height", Px((control.height - 2) * factor));
    }
  }
}
