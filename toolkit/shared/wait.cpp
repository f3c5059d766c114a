// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include "platform_wait.h"

namespace {

WaitHook waitHook = nullptr;

}  // namespace

void SetWaitHook(WaitHook hook) {
  waitHook = hook;
}

void Wait(int milliseconds) {
  WaitDispatching(milliseconds, waitHook);
}
