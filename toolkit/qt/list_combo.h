// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

#include <cstdint>

// A drop-down list whose items carry an integer value each. Its list reaches
// at least kDropDownReach pixels below the combo's top and scrolls beyond that;
// each row is one pixel taller than the font's line height.
class ListCombo : public QComboBox {
 public:
  static constexpr int kDropDownReach = 160;

  explicit ListCombo(QWidget* parent);

  void AddItem(const QString& text, std::int32_t value);
  std::int32_t ItemValue(int index) const;

 protected:
  void showPopup() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class QKeyEvent;

// Whether a key press went to an open drop-down list, which closed on it, and
// only then reached the window's focused control: on some platforms (Wayland)
// the list closes while Qt asks whether the key is a shortcut, and the press
// itself goes on to the window. The key belongs to the list alone.
bool KeyTakenByList(const QKeyEvent& key);
