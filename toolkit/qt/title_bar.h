// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The caption bar the program draws itself where the window system leaves it
// to the client (Wayland): the caption, a way to move the window and a close
// button. The windows are fixed in size and the program keeps no way back from
// a minimised one, so there is nothing to minimise or maximise them with.
class TitleBar : public QWidget {
 public:
  static constexpr int kHeight = 26;

  explicit TitleBar(QWidget& window);

  // Where the close button is, in the bar's coordinates.
  QRect CloseButtonRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool closePressed_ = false;
  bool closeHovered_ = false;
};

// Whether windows here come without a frame unless the program draws one.
bool ClientDrawsTitleBar();
