// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// While installed, the toolkit's wait dispatches the pending events once and
// returns, and the time spent inside it is added up, so that a judgement can
// be timed without its one-second pause.
void InstallWaitProbe();
void RemoveWaitProbe();
std::int64_t NanosecondsInWait();
int WaitCalls();
