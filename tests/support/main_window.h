// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/ids.h"

// The program's windows set up as its entry sets them up, with the browser and
// the fatal error box replaced by the recorders of this folder. The helpers that
// check what they do return false, with the failure recorded, when the check
// fails; callers wrap them in QVERIFY so that the test stops there.

// Once per test program: the recorders and the program icon.
void SetUpLikeTheProgram();

// Fresh drill state and copy slots, then the main window, active.
[[nodiscard]] bool LoadMainWindow();
// Closes the main window if it is still loaded and frees what loading made.
[[nodiscard]] bool CloseMainWindow();

void SelectRange(int rangeMax);
// Seeds the generator so that the next question drawn at `rangeMax` is the one
// asked for.
[[nodiscard]] bool SeedFor(int rangeMax, int mode, int a, int b);
// Selects the range and draws the question asked for.
[[nodiscard]] bool ShowQuestion(int rangeMax, int mode, int a, int b);
