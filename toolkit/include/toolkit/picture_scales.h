// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Pictures travel as the bytes of their image file at the size the design gives
// them. On a screen with more device pixels than logical ones (a device pixel
// ratio above 1) a picture box draws from a sharper render of the same picture
// when the program offers one, and from the picture itself otherwise.

// Returns the bytes of `picture` rendered at `scale` (2 or 3) times its pixel
// size, or empty bytes when there is none. The bytes must stay valid for the
// life of the process.
using SharperPictureResolver = std::string_view (*)(std::string_view picture, int scale);

// Call it before the first window is loaded; pictures already in a box keep the
// renders they were given. nullptr draws every picture from its own pixels.
void SetSharperPictureResolver(SharperPictureResolver resolver);
