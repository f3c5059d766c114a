// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each binding's wait: returns after `milliseconds`, dispatching every event
// meanwhile. Where a test's `replacement` stands in (SetWaitHook), the binding
// calls it in place of its own wait, in the same state as its own wait runs in.
// Wait (toolkit.h) calls it.
using WaitReplacement = void (*)(int milliseconds);
void WaitDispatching(int milliseconds, WaitReplacement replacement);
