// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"
#include "toolkit_web/number_pad_layout.h"

// A pad of big keys for the start-up window's answer box on a touch screen:
// the digits, a delete key and a key that judges, each going through the page's
// listener as the same key typed into the box would. It sits below the window
// on a tall screen and beside it on a wide one, and is scaled with it.

// Whether the page shows the pad, by PadWanted's rule.
bool NumberPadWanted();

// Adds the pad to the window when it is wanted and the window has an answer
// box; the box then asks for no system keyboard, and the page's small controls
// take a finger's press from around them.
void AddNumberPad(WebWindow& window);

// The designed size of the window together with its pad, placed for the
// viewport: the pad goes where it lets the pair be drawn largest.
PadBlock ArrangeNumberPad(const WebWindow& window, double viewWidth, double viewHeight);
