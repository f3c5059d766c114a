// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Replaces the desktop's browser: every address handed to the shell is
// recorded instead of opened.
void InstallShellRecorder();

// The addresses opened since the last clear, in order.
const std::vector<std::string>& OpenedAddresses();
void ClearOpenedAddresses();
