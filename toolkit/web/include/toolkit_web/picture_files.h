// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// A picture box shows a picture from its own bytes. Where the screen has more
// device pixels than logical ones, it shows a sharper render that the site
// serves as a file: the resolver names that file, relative to the page, for a
// picture and a scale (2 or 3), or returns "" when there is none.
using PictureFileResolver = std::string (*)(std::string_view picture, int scale);

// Call it before the first window is loaded; nullptr draws every picture from
// its own pixels.
void SetPictureFileResolver(PictureFileResolver resolver);

// The scale of the renders picture boxes draw from at present: 1, 2 or 3.
int PictureScale();
