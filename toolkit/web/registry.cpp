// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "registry.h"

Registry& Windows() {
  static Registry windows;
  return windows;
}

void RemoveWindow(WebWindow& window) {
  window.root.call<void>("remove");
  Windows().Remove(window);
}
