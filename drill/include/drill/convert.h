// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads the leading integer of a typed answer or a caption: full-width forms
// fold to ASCII, leading white space is skipped, one sign, then digits with
// 32-bit wrap-around. No digits gives 0.
std::int32_t TextToInteger(std::string_view text);

// "%d" and "%.13g".
std::string NumberText(std::int32_t value);
std::string NumberText(double value);
