// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The site's files of the sharper renders: "pictures/NAME@2x.png" and the like
// for one of the program's pictures, "" for any other bytes or scale.
std::string SharperPictureFile(std::string_view picture, int scale);

// Fetches the renders at `scale` of every picture the drill may show, so that
// the service worker keeps them for use with the network off.
void FetchSharperPictures(int scale);
