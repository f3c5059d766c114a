// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_registry.h"

Registry& LoadedWindows() {
  // A function-local static is built on first call, and every caller shares this one registry.
  static Registry windows;
  return windows;
}

// This is a linear search by widget pointer, and it gives null when no control of the window shows
// that widget.
ControlEntry* FindControl(LoadedWindow& window, const QObject* widget) {
  for (ControlEntry& entry : window.controls) {
    if (entry.widget == widget) return &entry;
  }
  return nullptr;
}
