// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reads the range, clears the previous question's pictures and builds a new
// question on the main window.
void NextQuestion();
