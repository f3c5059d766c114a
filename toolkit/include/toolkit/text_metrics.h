// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Measures of text in the fonts the controls really got, for placing one
// control by the words of another. Lengths are pixels. Each takes a control:
// a window is a type mismatch.

// Where caption bytes [from, to) of a word-wrapped label lie, in the label's
// own coordinates, when they share one line the label shows. Nothing for an
// empty span, one past the caption's end, or any other control, a label
// without word wrap among them.
struct TextSpan {
  double left;
  double right;
  double baseline;
};
std::optional<TextSpan> CaptionSpan(ControlRef label, std::size_t from, std::size_t to);

// The advance of `text` in the control's font.
double TextAdvance(ControlRef control, std::string_view text);

struct LineMetrics {
  double ascent;
  double descent;
};
LineMetrics FontLineMetrics(ControlRef control);

// Narrows (below 100) or widens the control's font; 100 is its designed width.
// Held between 1 and 400.
void SetFontStretch(ControlRef control, int percent);
