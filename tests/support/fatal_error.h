// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <stdexcept>
#include <string_view>

// A runtime error the toolkit would have shown in its "错误" box before ending
// the program; tests catch it instead. what() is the whole message text.
struct FatalError : std::runtime_error {
  FatalError(RuntimeErrorCode errorCode, std::string_view text);
  RuntimeErrorCode code;
};

// Makes every runtime error throw FatalError from here on.
void InstallFatalErrorHook();
