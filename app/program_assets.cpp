// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_assets.h"

#include "assets/pictures.h"
#include "assets/sharper_pictures.h"
#include "font/faces.h"
#include "toolkit/picture_scales.h"
#include "toolkit/toolkit.h"

#include <string_view>

void InstallProgramAssets() {
  SetProgramIcon(ProgramIcon());
  for (const std::string_view face : ProgramFontFaces()) AddProgramFont(face);
  // Hands the toolkit the lookup for 2x and 3x renders, so it can draw sharper bytes for a picture
  // when a screen needs them.
  SetSharperPictureResolver(SharperPicture);
}
