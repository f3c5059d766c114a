// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/picture_scales.h"

#include <string>
#include <string_view>

// A picture box shows a picture from a file the site serves where there is one,
// and from its own bytes otherwise: the resolver names that file, relative to
// the page, for a picture and a scale (1, the picture's own pixels; 2 or 3, a
// sharper render for a screen with more device pixels than logical ones), or
// returns "" when there is none. At kDrawingScale it names the picture's
// drawing, a vector file crisp at any size and density, which a picture box
// draws from first where there is one. A render or drawing that cannot be
// fetched gives way to the file at scale 1, and that to the picture's own bytes.
using PictureFileResolver = std::string (*)(std::string_view picture, int scale);
inline constexpr int kDrawingScale = 0;

// Call it before the first window is loaded; nullptr draws every picture from
// its own pixels.
void SetPictureFileResolver(PictureFileResolver resolver);

// The scale of the renders picture boxes draw from at present: 1, 2 or 3.
int PictureScale();
