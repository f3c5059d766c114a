// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/text_metrics.h"

#include "controls.h"
#include "dom.h"
#include "form_rows.h"
#include "property_checks.h"
#include "registry.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <string>

using emscripten::val;

namespace {

// A canvas measures text in the same face and size as the control shows it.
val MeasuredText(const WebControl& control, std::string_view text) {
  // One canvas context is made on first use and shared by every measurement. Its font is reset
  // from the control's element style on each call, so no measurement depends on the control
  // measured before.
  static val context = CreateElement("canvas").call<val>("getContext", std::string("2d"));
  context.set("font", control.element["style"]["font"]);
  return context.call<val>("measureText", Utf8(text));
}

// UTF-16 units of UTF-8 text, as the page counts them.
unsigned Utf16Length(std::string_view text) {
  unsigned units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing. A lead byte of 0xF0 or more starts a four-byte
    // character, which UTF-16 stores as two units. Example: "a中😀" is 1+3+4 bytes and counts 1+1+2
    // = 4 units.
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

// A control; a window is fatal.
WebControl& Measured(ControlRef ref) {
  const auto target = Windows().ResolveOrFail(ref);
  CheckTextMeasureTarget(target.Design());
  return *target.control;
}

}  // namespace

std::optional<TextSpan> CaptionSpan(ControlRef label, std::size_t from, std::size_t to) {
  const auto target = Windows().ResolveOrFail(label);
  CheckTextMeasureTarget(target.Design());
  const WebControl& control = *target.control;
  // from and to are byte offsets into the caption. A span that MeasuresCaptionSpan rejects for
  // this form and design gives no result.
  if (!MeasuresCaptionSpan(target.window->form, *control.design, from, to,
                           control.caption.size())) {
    return std::nullopt;
  }
  // The offsets are applied in the holder's first child, which is taken to be the caption's text
  // node. With no child there is nothing to measure.
  const val node = TextHolder(control)["firstChild"];
  if (node.isNull()) return std::nullopt;
  const std::string_view caption = control.caption;
  // Byte offsets become UTF-16 offsets through the displayed form of each prefix, because the DOM
  // range counts in the text node's units.
  const unsigned begin = Utf16Length(DisplayText(caption.substr(0, from)));
  const unsigned end = Utf16Length(DisplayText(caption.substr(0, to)));
  val range = Document().call<val>("createRange");
  range.call<void>("setStart", node, begin);
  range.call<void>("setEnd", node, end);
  const val rects = range.call<val>("getClientRects");
  const int count = rects["length"].as<int>();
  if (count == 0) return std::nullopt;
  // The page's rectangles are in the scaled viewport; the label's own
  // coordinates are designed pixels.
  const val box = control.element.call<val>("getBoundingClientRect");
  // The scale is the rendered width over the designed width, and max(1, …) keeps a zero width from
  // dividing by zero. Example: a 200-pixel label drawn 300 wide gives 1.5, so a rectangle 45 page
  // pixels from its left edge maps to 30 designed pixels.
  const double scale = box["width"].as<double>() / std::max(1, control.width);
  const double top = rects[0]["top"].as<double>();
  double left = rects[0]["left"].as<double>();
  double right = rects[0]["right"].as<double>();
  // Any rectangle whose top is more than half a pixel off the first one's means the span wraps.
  // Otherwise the span is the union of all their left and right edges.
  for (int i = 1; i < count; ++i) {
    if (std::abs(rects[i]["top"].as<double>() - top) > 0.5) return std::nullopt;  // two lines
    left = std::min(left, rects[i]["left"].as<double>());
    right = std::max(right, rects[i]["right"].as<double>());
  }
  // The baseline is the first rectangle's top plus the ascent of the face the control shows,
  // measured with an empty string.
  const double ascent = MeasuredText(control, "")["fontBoundingBoxAscent"].as<double>();
  const double originLeft = box["left"].as<double>();
  const double originTop = box["top"].as<double>();
  return TextSpan{(left - originLeft) / scale, (right - originLeft) / scale,
                  (top - originTop) / scale + ascent};
}

double TextAdvance(ControlRef ref, std::string_view text) {
  const WebControl& control = Measured(ref);
  // The canvas width is multiplied by the control's stored stretch, so text condensed by
  // SetFontStretch measures as narrow as it is drawn.
  return MeasuredText(control, text)["width"].as<double>() * control.stretch;
}

LineMetrics FontLineMetrics(ControlRef ref) {
  const val metrics = MeasuredText(Measured(ref), "");
  return {metrics["fontBoundingBoxAscent"].as<double>(),
          metrics["fontBoundingBoxDescent"].as<double>()};
}

// The page's fonts have no narrower cut, so the text is drawn narrower.
void SetFontStretch(ControlRef ref, int percent) {
  WebControl& control = Measured(ref);
  // The percent is passed through FontStretchPercent first. The factor is stored on the control so
  // that TextAdvance applies the same squeeze.
  const double factor = FontStretchPercent(percent) / 100.0;
  control.stretch = factor;
  const val holder = TextHolder(control);
  // Inline-block lets the transform act on the text holder alone. The origin at its left edge
  // keeps the text starting where it did and squeezes it toward the left.
  SetStyle(holder, "display", "inline-block");
  SetStyle(holder, "transform-origin", "0 50%");
  SetStyle(holder, "transform", "scaleX(" + std::to_string(factor) + ")");
}
