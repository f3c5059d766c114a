// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_minimum.h"

#include "dom.h"
#include "form_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

using emscripten::val;

namespace {

// A font no browser raises by default: Chromium's smaller, logical minimum
// spares sizes given in pixels below it. A line of text at it and at a size
// no minimum reaches are drawn in the ratio of the sizes they are drawn at.
constexpr double kProbeFont = 1;
constexpr double kLargeFont = 100;
constexpr const char* kProbeText = "MMMMMMMMMM";

val Probe(const val& stage, double size) {
  val probe = CreateElement("span");
  probe.set("textContent", std::string(kProbeText));
  SetStyle(probe, "font-size", Px(size));
  SetStyle(probe, "position", "absolute");
  SetStyle(probe, "white-space", "nowrap");
  SetStyle(probe, "visibility", "hidden");
  stage.call<void>("appendChild", probe);
  return probe;
}

double Width(const val& element) {
  return element.call<val>("getBoundingClientRect")["width"].as<double>();
}

bool ShowsText(ControlKind kind) {
  return kind != ControlKind::kPictureBox;
}

}  // namespace

// Chromium's computed style tells of its minimum; Firefox's tells the size
// asked for, and only the text's width tells what it draws.
double BrowserMinimumFont(const val& stage) {
  val small = Probe(stage, kProbeFont);
  val large = Probe(stage, kLargeFont);
  const val style = val::global("window").call<val>("getComputedStyle", small);
  const double computed = val::global("parseFloat")(style["fontSize"]).as<double>();
  const double largeWidth = Width(large);
  // Minimums are set in whole pixels; a measure a little short of one is it.
  const double drawn = largeWidth > 0 ? std::ceil(Width(small) / largeWidth * kLargeFont - 0.1) : 0;
  small.call<void>("remove");
  large.call<void>("remove");
  return std::max({kProbeFont, computed, drawn});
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

void SetTextGrowth(const val& stage, double growth, double minimum) {
  const bool grown = growth > 1;
  const val classes = stage["classList"];
  if (!grown && !classes.call<bool>("contains", std::string("tv-grown"))) return;
  classes.call<void>("toggle", std::string("tv-grown"), grown);
  SetStyle(stage, "--tv-grow", grown ? std::to_string(growth) : "");
  SetStyle(stage, "--tv-minimum", grown ? Px(minimum) : "");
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
