// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/toolkit.h"

#include <string>
#include <string_view>

// How a row reads that ended in a fatal runtime error: "fatal <code> <message>",
// the message being what the error's text gives after "错误信息：".
std::string FatalOutcome(RuntimeErrorCode code, std::string_view text);
