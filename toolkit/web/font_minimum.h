// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

#include <emscripten/val.h>

// A browser may be set to draw no text below a minimum size. It raises each
// font to it before a transform scales the window, so that captions outgrow
// their fixed boxes and are cut; a window zoomed instead has its fonts
// computed at the zoomed size, which the minimum then leaves as they are.

// The smallest font size the browser draws, in CSS pixels, measured on an
// element inside `stage`; 1 where it sets no minimum.
double BrowserMinimumFont(const emscripten::val& stage);

// The smallest designed font of the window's controls that show text.
double SmallestFont(const WebWindow& window);

// With windows zoomed by `growth` (1: not zoomed), their text is drawn
// unzoomed at its designed size times `growth`, which the browser's minimum
// leaves as it is once that is no smaller than the minimum; a dialog's
// caption, smaller than any control's text, at no less than `minimum`.
void SetTextGrowth(const emscripten::val& stage, double growth, double minimum);
