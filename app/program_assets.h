// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Hands the toolkit what every window of the program shows: the program icon,
// the program's font and the sharper renders of its pictures. Once, after the
// application object exists and before the first window is loaded.
void InstallProgramAssets();
