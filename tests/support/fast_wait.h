// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Replaces the toolkit's wait for tests that need not spend its real time: each
// wait dispatches the pending events once and returns.
void InstallFastWait();

// Runs `action` inside the next wait, once its events have been dispatched,
// while whatever the waiting handler shows is still on screen.
void DuringNextWait(std::function<void()> action);

// The real wait again; drops an action no wait has run.
void RestoreRealWait();
