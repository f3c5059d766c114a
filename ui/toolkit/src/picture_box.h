// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>
#include <string_view>

// Decodes a whole GIF or JPEG file. The empty byte string is the empty
// picture; bytes that are no picture give nothing.
std::optional<QImage> DecodePicture(std::string_view bytes);

// Shows its picture stretched to the whole box, each axis on its own, or its
// background colour when it holds none.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetBackground(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage scaled_;  // picture_ at the box's current size
  QColor background_;
};
