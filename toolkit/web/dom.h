// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

// Small helpers over the page's elements.

emscripten::val Document();
emscripten::val CreateElement(const char* tag);
emscripten::val Utf8(std::string_view text);  // a JS string from UTF-8 bytes
std::string Utf8Of(const emscripten::val& jsString);

// Gives the element the keyboard; a control whose accessible description has
// just changed gets it a turn later (accessibility.cpp).
void Focus(const emscripten::val& element);
// The element that has the keyboard, or is to get it once a hold is over.
emscripten::val FocusTarget();
// Until the page settles (first_focus.cpp), a focus asked for is kept for then,
// and `hiddenMeanwhile`, drawn meanwhile, is hidden from readers: one that finds
// a page loaded with no focus in it reads the whole page aloud.
void HoldFocus(const emscripten::val& hiddenMeanwhile);

void SetStyle(const emscripten::val& element, const char* property, const std::string& value);
std::string Px(double pixels);

// The system's 3D face colour of a dialog, as the desktop shows it.
inline constexpr Color kFaceRgb = Rgb(240, 240, 240);
std::string CssColor(Color color, std::string_view system);
std::string CssFont(const Font& font);
// The font's size in designed pixels.
double FontSize(const Font& font);
