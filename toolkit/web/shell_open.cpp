// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "dom.h"

#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

ShellOpenHook openHook = nullptr;

}  // namespace

void SetShellOpenHook(ShellOpenHook hook) {
  openHook = hook;
}

// A new tab that cannot reach back into the drill's page.
void ShellOpen(std::string_view address) {
  if (openHook != nullptr) {
    openHook(address);
    return;
  }
  // The address is a bare host name; the browser needs a scheme.
  val::global("window").call<val>("open", Utf8("http://" + std::string(address)),
                                  std::string("_blank"), std::string("noopener"));
}
