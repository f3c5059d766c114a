// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Each margin is the gap between the frame's edge and the client area's edge on that side; before
// the window is shown both rectangles agree and every margin is 0.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// With no primary screen nothing moves. Example: a 1920-wide screen at left 0 and a 600-wide
// client with 4-pixel side frames give an outer width of 608 and a left of (1920 - 608) / 2 = 656.
void CentreOnPrimaryScreen(QWidget& window, const QMargins& frame) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const int outerWidth = window.width() + frame.left() + frame.right();
  const int outerHeight = window.height() + frame.top() + frame.bottom();
  // A window's position is that of its frame.
  window.move(area.left() + (area.width() - outerWidth) / 2,
              area.top() + (area.height() - outerHeight) / 2);
}
