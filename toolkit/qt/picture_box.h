// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/picture_scales.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <string_view>

// A picture as a box holds it: the image its bytes decode to and the bytes of
// its sharper renders, which are decoded only when a screen needs them.
struct DecodedPicture {
  QImage image;
  std::array<std::string_view, kLargestRenderScale - 1> sharper;  // at 2× and 3×; empty: none
};

// Decodes a whole GIF or JPEG file. The empty byte string, and bytes that do
// not decode, give the empty picture.
DecodedPicture DecodePicture(std::string_view bytes);

// Shows its picture stretched to the whole box, each axis on its own, or its
// background colour when it holds none. Above a device pixel ratio of 1 it
// draws from the render RenderScale picks for the ratio.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent);

  void SetPicture(const DecodedPicture& picture);
  const QImage& Picture() const { return picture_.image; }
  void SetBackground(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DecodedPicture picture_;
  QImage scaled_;  // the picture at the box's current size in device pixels
  QColor background_;
};
