// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

// Reads an optional sign and then decimal digits; stops at the first other
// character, and reads 0 where there are no digits. Saturates instead of
// overflowing, so that callers clamping to 32 bits clamp any longer number the
// same way.
std::int64_t LeadingInteger(std::string_view text);
