// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

// The stage that holds the windows: the whole viewport, never scrolled.
// Every window is scaled by one factor, so that the first window fits the
// viewport whole, and centred.

// The stage, made with the toolkit's style sheet on first use.
emscripten::val Stage();

// After the page's viewport changed size.
void ViewportResized();

// After a window came or went: only the topmost modal window and those above
// it take input, then every window is placed again.
void WindowsChanged();

// Every window below the topmost modal one, and every window the program has
// disabled, takes no input and is not seen by readers (inert); kSoon has a
// window leave the readers' view a frame after it stops taking input (fit.cpp).
enum class Inertness { kNow, kSoon };
void BlockInput(Inertness when);
bool IsInert(const emscripten::val& root);
