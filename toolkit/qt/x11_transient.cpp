// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11_transient.h"

#include <QGuiApplication>
#include <QWidget>

#if TAVRIN_X11
#include <xcb/xcb.h>
#endif

void KeepTransientOnX11([[maybe_unused]] QWidget& window, [[maybe_unused]] QWidget& owner) {
#if TAVRIN_X11
  // The offscreen platform answers for X11 too, without a connection to it.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto parent = static_cast<xcb_window_t>(owner.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
  xcb_flush(connection);
#endif
}
