// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <string>
#include <string_view>

// Handlers bound by the About window's form.

// Opens the maker's page; the window stays open.
void MakerPagePressed(const EventArgs& args);

// Moves the red address over the blank run of the description's last line,
// measured in the fonts the window really got.
void PlaceMakerAddress(const EventArgs& args);

// The window's created event: places the address, and has screen readers read
// the description with the address in its gap (SpokenAboutText) and neither the
// slogan nor the address on its own.
void AboutCreated(const EventArgs& args);

// The description as a reader says it: its lines without their indents, and the
// address in place of the last line's blank run.
std::string SpokenAboutText(std::string_view description, std::string_view address);
