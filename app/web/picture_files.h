// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The site's file of one of the program's pictures at a scale: its designed
// size at 1, "pictures/set-a-1.gif"; its renders at 2 and 3,
// "pictures/set-a-1@2x.webp"; for the brace, its drawing at kDrawingScale,
// "pictures/brace.svg", and no renders; "" for any other bytes or scale.
std::string PictureFile(std::string_view picture, int scale);

// Fetches the renders at `scale` of every picture the drill may show, so that
// the service worker keeps them for use with the network off.
void FetchSharperPictures(int scale);
