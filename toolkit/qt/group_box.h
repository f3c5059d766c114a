// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// A group frame whose etched line runs at half the caption's character height,
// with the caption set into the line at the left; the frame encloses the
// whole box below that line.
class GroupBox : public QGroupBox {
 public:
  GroupBox(const QString& title, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
