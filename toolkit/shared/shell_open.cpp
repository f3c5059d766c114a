// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include "browser.h"

#include <string>

namespace {

ShellOpenHook openHook = nullptr;

}  // namespace

void SetShellOpenHook(ShellOpenHook hook) {
  openHook = hook;
}

void ShellOpen(std::string_view address) {
  if (openHook != nullptr) {
    openHook(address);
    return;
  }
  // The address is a bare host name; a browser needs a scheme.
  OpenInBrowser("http://" + std::string(address));
}
