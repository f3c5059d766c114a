// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/ids.h"
#include "toolkit_testing/qt_widgets.h"

#include <QWidget>

#include <cstddef>

// The loaded main window's Qt side, for painting and counting.
inline QWidget* MainWidget() {
  return &WidgetOf(kMainWindow);
}

// Entries of the window's control list, which the tag lookup walks.
inline std::size_t MainControlCount() {
  return static_cast<std::size_t>(ControlCount(WindowId::kMain));
}

inline int WidgetCount(const QWidget& window) {
  return static_cast<int>(window.findChildren<QWidget*>().size());
}
