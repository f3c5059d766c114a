// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "group_box.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The etched line runs at half the font's pixel size below the top, so a 16-pixel font puts it
  // at y 8, and the frame covers everything from there down.
  const int line = QFontInfo(font()).pixelSize() / 2;
  const QRect frame = rect().adjusted(0, line, -1, -1);
  painter.setPen(palette().color(QPalette::Mid));
  // A dark rectangle and a light one shifted one pixel right and down give the etched look; the
  // inset on the right and bottom keeps both inside the widget.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  if (title().isEmpty()) return;

  const QFontMetrics metrics(font());
  // The caption box starts 8 pixels in, is centred on the line, and is as wide as the title plus 2
  // pixels of padding on each side.
  const QRect caption(kCaptionLeft, line - metrics.height() / 2,
                      metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height());
  // Takes the frame lines out from under the caption.
  painter.fillRect(caption.left(), line - 1, caption.width(), 4, palette().color(backgroundRole()));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}
