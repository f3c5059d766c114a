// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include "dom.h"

#include <emscripten/val.h>

using emscripten::val;

// A new tab that cannot reach back into the drill's page.
void OpenInBrowser(const std::string& url) {
  val::global("window").call<val>("open", Utf8(url), std::string("_blank"),
                                  std::string("noopener"));
}
