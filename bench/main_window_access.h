#pragma once

#include "ui/form_window.h"
#include "ui/ids.h"
#include "ui/window_registry.h"

#include <QWidget>

#include <cstddef>

// The loaded main window's Qt side, for painting and counting.
inline QWidget* MainWidget() {
  return ResolveOrFail(Ref(MainControl::kWindow)).window->widget;
}

// Entries of the window's control list, which the tag lookup walks.
inline std::size_t MainControlCount() {
  return ResolveOrFail(Ref(MainControl::kWindow)).window->controls.size();
}

inline int WidgetCount(const QWidget& window) {
  return static_cast<int>(window.findChildren<QWidget*>().size());
}
