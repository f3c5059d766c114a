// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button that Return and keypad Enter press as Space does, once per
// press of the key, while no button of a window is ever its default button:
// keyboard and screen reader users act on the button the focus is on.
class PushButton : public QPushButton {
 public:
  PushButton(const QString& text, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
