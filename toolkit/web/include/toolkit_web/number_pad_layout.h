// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string_view>

// Where the number pad of touch screens shows and how large it is. The web
// site's start script takes these same values, written into it at build, to
// foresee the scale the first window gets before the program runs.

// Whether the page shows the pad: the page's address decides ("pad=on",
// "pad=off"), else whether the screen's main pointer is a finger.
inline constexpr std::string_view kPadParameter = "pad";
inline constexpr std::string_view kPadOn = "on";
inline constexpr std::string_view kPadOff = "off";
inline constexpr std::string_view kPadPointer = "(pointer: coarse)";

constexpr bool PadWanted(std::string_view asked, bool coarsePointer) {
  return asked == kPadOn || (asked != kPadOff && coarsePointer);
}

// Designed pixels, scaled with the window: at the scale a 360-pixel-wide phone
// gives the window, every key is still taller and wider than 48 CSS pixels. The
// gap lies between the keys, around them and between the pad and the window.
inline constexpr double kPadGap = 8;
inline constexpr double kPadTallKeyHeight = 88;  // below the window
inline constexpr double kPadWideKeyWidth = 104;  // beside it
inline constexpr int kPadColumns = 3;
inline constexpr int kPadRows = 4;

inline constexpr double kPadHeightBelow = kPadRows * kPadTallKeyHeight + (kPadRows + 1) * kPadGap;
inline constexpr double kPadWidthBeside =
    kPadColumns * kPadWideKeyWidth + (kPadColumns + 1) * kPadGap;

// A designed size: a window's, or a window's together with its pad.
struct PadBlock {
  double width = 0;
  double height = 0;
};

// The scale that fits `block` whole into the viewport.
constexpr double FitScale(const PadBlock& block, double viewWidth, double viewHeight) {
  return std::min(viewWidth / block.width, viewHeight / block.height);
}

// A window of `window`'s size with the pad below it, and with the pad beside it.
constexpr PadBlock PadBelow(const PadBlock& window) {
  return {window.width, window.height + kPadGap + kPadHeightBelow};
}
constexpr PadBlock PadBeside(const PadBlock& window) {
  return {window.width + kPadGap + kPadWidthBeside, window.height};
}

// The pad goes where it lets the pair be drawn largest; below on a tie.
constexpr bool PadGoesBelow(const PadBlock& window, double viewWidth, double viewHeight) {
  return FitScale(PadBelow(window), viewWidth, viewHeight) >=
         FitScale(PadBeside(window), viewWidth, viewHeight);
}
