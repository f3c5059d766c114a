// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

// The green of the banner strips and the cover, shared by both windows.
inline constexpr Color kGreen = Rgb(128, 224, 0);
