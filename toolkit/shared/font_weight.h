// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// The weight a font face is drawn at, read from its own file: the OS/2 table's
// usWeightClass (1 to 1000), or 400 when the file has no such table or gives
// a weight out of that range. Nothing for bytes that are not a whole OpenType
// or TrueType file: no signature, a table directory running past the end, or
// an OS/2 table too short for the weight. Every binding adds a face at this
// weight, or not at all.
std::optional<int> FontFaceWeight(std::string_view fontFileBytes);
