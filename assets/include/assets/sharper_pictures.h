// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The same drawing as `picture` (the bytes of one of the pictures of pictures.h) rendered at
// `scale` (2 or 3) times its pixel size, as a PNG or, for the banner, a JPEG; empty for any other
// bytes or scale, and for the icon. For drawing on screens with more device pixels than
// logical ones; the pictures of pictures.h stay what the program passes around.
std::string_view SharperPicture(std::string_view picture, int scale);
