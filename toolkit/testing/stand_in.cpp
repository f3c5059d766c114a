// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fatal_box.h"
#include "platform_wait.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

// No box can be shown: the text goes where a binding without a display puts it.
void ShowFatalBox(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

// There are no windows and so no events to dispatch: the time just passes.
void WaitDispatching(int milliseconds, WaitReplacement replacement) {
  if (replacement != nullptr) {
    replacement(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
