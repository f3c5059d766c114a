// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/ids.h"

// The program's windows set up as its entry sets them up, with the browser and
// the fatal error box replaced by the recorders of this folder.

// Once per test program: the recorders and the program icon.
void SetUpLikeTheProgram();

// Fresh drill state and copy slots, then the main window, active.
void LoadMainWindow();
// Closes the main window if it is still loaded and frees what loading made.
void CloseMainWindow();

void SelectRange(int rangeMax);
// Seeds the generator so that the next question drawn at `rangeMax` is the one
// asked for.
void SeedFor(int rangeMax, int mode, int a, int b);
// Selects the range and draws the question asked for.
void ShowQuestion(int rangeMax, int mode, int a, int b);
