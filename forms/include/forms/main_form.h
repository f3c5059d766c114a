// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

// The main window's client area in designed pixels, which the web site's start
// script also fits to the screen before the program runs.
inline constexpr int kMainClientWidth = 604;
inline constexpr int kMainClientHeight = 488;

const Form& MainForm();
