// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Gives the main window's controls the names and descriptions a screen reader
// says; nothing on screen changes.
void NameMainControlsForScreenReaders();
