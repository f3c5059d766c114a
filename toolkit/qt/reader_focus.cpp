// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader_focus.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void TellReadersTheFocus(QWidget& window) {
  // After the window's own activation has gone out to the readers.
  QTimer::singleShot(0, &window, [window = &window] {
    // Readers hear of the activation only once the window system has given
    // the window the keyboard, which may come before or after Qt's widgets
    // learn of it.
    const bool active = window->isActiveWindow() && window->windowHandle() != nullptr &&
                        window->windowHandle() == QGuiApplication::focusWindow();
    QWidget* focus = window->focusWidget();
    if (!active || focus == nullptr || !QAccessible::isActive()) return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  });
}
