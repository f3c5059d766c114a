// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/toolkit.h"

#include <string>
#include <string_view>

// What tests and benchmarks put in place of the wait, the browser and the fatal
// box, and the fatal box's text to compare with. The program's own targets do
// not link tavrin_toolkit_testing, so this header is out of their reach.

// A hook that stands in for the wait must dispatch events as the wait does;
// nullptr restores the wait.
using WaitHook = void (*)(int milliseconds);
void SetWaitHook(WaitHook hook);

// Gets the address instead of the desktop's browser; nullptr restores it.
using ShellOpenHook = void (*)(std::string_view address);
void SetShellOpenHook(ShellOpenHook hook);

// Stands in for the box and the exit; it must not return (it throws). It gets
// the whole message text. nullptr restores the box.
using RuntimeErrorHook = void (*)(RuntimeErrorCode code, std::string_view text);
void SetRuntimeErrorHook(RuntimeErrorHook hook);

// The message box text for an error, line by line as shown.
std::string RuntimeErrorText(RuntimeErrorCode code, std::string_view message);
