// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <string_view>

// Pictures travel as the bytes of their image file at the size the design gives
// them. On a screen with more device pixels than logical ones (a device pixel
// ratio above 1) a picture box draws from a sharper render of the same picture
// when the program offers one, and from the picture itself otherwise.

// The render drawn from at `density` device pixels per designed pixel, in
// every binding: 1 (the picture itself) up to a twentieth of a pixel above 1,
// else the smallest render with as many pixels, a twentieth of a pixel spared,
// and the largest, 3, on any denser screen; so 2.05 draws the 2× render and
// 2.06 the 3×. Where the program offers no render at that scale, the next
// smaller one is drawn, and the picture itself below 2. The web site's start
// script takes the same rule, its numbers written into it at build.
inline constexpr int kLargestRenderScale = 3;
// Densities come from fractional scale factors and zoom levels, a little off
// the whole number they stand for.
inline constexpr double kRenderSlack = 0.05;
inline int RenderScale(double density) {
  const double scale = std::ceil(density - kRenderSlack);
  if (!(scale > 1)) return 1;
  return scale < kLargestRenderScale ? static_cast<int>(scale) : kLargestRenderScale;
}

// Returns the bytes of `picture` rendered at `scale` (2 or 3) times its pixel
// size, or empty bytes when there is none. The bytes must stay valid for the
// life of the process.
using SharperPictureResolver = std::string_view (*)(std::string_view picture, int scale);

// Call it before the first window is loaded; pictures already in a box keep the
// renders they were given. nullptr draws every picture from its own pixels.
void SetSharperPictureResolver(SharperPictureResolver resolver);
