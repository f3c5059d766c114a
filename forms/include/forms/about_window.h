// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

// Handlers bound by the About window's form.

// Opens the maker's page; the window stays open.
void MakerPagePressed(const EventArgs& args);

// Moves the red address over the blank run of the description's last line,
// measured in the fonts the window really got.
void PlaceMakerAddress(const EventArgs& args);
