// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

// The fatal runtime errors a binding raises, each with its code and text as the
// program's users see them.
[[noreturn]] void FailWindowNotLoaded();
[[noreturn]] void FailNoSuchControl();
[[noreturn]] void FailTypeMismatch();
[[noreturn]] void FailTagNotFound();
[[noreturn]] void FailBadPropertyValue();
[[noreturn]] void FailItemIndexBelow();
[[noreturn]] void FailItemIndexAbove();
[[noreturn]] void FailBadPicture();
[[noreturn]] void FailStartupWindow();
[[noreturn]] void FailLoadWindow();

// A form that cannot be loaded is fatal; what is wrong with it goes to the
// standard error. `startup`: no window of the program is loaded yet.
void CheckFormOrFail(const Form& form, bool startup);
