// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/qt_widgets.h"

#include <QWidget>

// The widget a reference names, found through the toolkit rather than by its
// object name: a window that is not loaded, or a control it does not hold, is
// a runtime error.
template <typename T = QWidget>
T* Widget(ControlRef ref) {
  return qobject_cast<T*>(&WidgetOf(ref));
}

// The window's own widget while it is loaded; nullptr once it is not.
inline QWidget* LoadedWindow(WindowId window) {
  if (!IsWindowLoaded(window)) return nullptr;
  const auto id = static_cast<std::int32_t>(window);
  return &WidgetOf({id, id});
}
