// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_bar.h"

#include "look.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

constexpr int kCloseSize = 18;
constexpr int kCloseMargin = 5;
const QColor kCloseHover(232, 17, 35);
// Fixed rather than the style's, which may put grey on grey. Each pair keeps
// at least 4.5:1 between text and bar: black on the active bar (14:1), dark
// grey on the paler inactive one (5:1), white on the hovered close button
// (4.6:1).
const QColor kActiveBar(214, 214, 214);
const QColor kActiveText(0, 0, 0);
const QColor kInactiveBar(235, 235, 235);
const QColor kInactiveText(100, 100, 100);
const QColor kBarEdge(160, 160, 160);

}  // namespace

bool ClientDrawsTitleBar() {
  // Qt's own Wayland decoration offers minimise and maximise on every window:
  // a fixed-size window dies of a protocol error when maximised, and the
  // compositor may have no way back from minimised.
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

TitleBar::TitleBar(QWidget& window) : QWidget(&window) {
  setObjectName(QStringLiteral("titleBar"));
  setMouseTracking(true);
  setFixedHeight(kHeight);
  connect(&window, &QWidget::windowTitleChanged, this, [this] { update(); });
}

QRect TitleBar::CloseButtonRect() const {
  return {width() - kCloseSize - kCloseMargin, (kHeight - kCloseSize) / 2, kCloseSize, kCloseSize};
}

void TitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool active = window()->isActiveWindow();
  painter.fillRect(rect(), active ? kActiveBar : kInactiveBar);
  painter.setPen(kBarEdge);
  painter.drawLine(0, height() - 1, width(), height() - 1);

  const QColor text = active ? kActiveText : kInactiveText;
  painter.setFont(FontFor({.pixelHeight = 14, .weight = 700}));
  painter.setPen(text);
  const QRect titleRect = rect().adjusted(kCloseMargin, 0, -(kCloseSize + 2 * kCloseMargin), 0);
  painter.drawText(
      titleRect, Qt::AlignCenter | Qt::TextSingleLine,
      painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, titleRect.width()));

  const QRect close = CloseButtonRect();
  if (closeHovered_) painter.fillRect(close, kCloseHover);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(closeHovered_ ? Qt::white : text, 2));
  const QRectF cross = QRectF(close).adjusted(5, 5, -5, -5);
  painter.drawLine(cross.topLeft(), cross.bottomRight());
  painter.drawLine(cross.bottomLeft(), cross.topRight());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (CloseButtonRect().contains(event->position().toPoint())) {
    closePressed_ = true;
    return;
  }
  // Only the compositor can move a window on Wayland.
  if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !closePressed_) return;
  closePressed_ = false;
  if (CloseButtonRect().contains(event->position().toPoint())) window()->close();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
  const bool hovered = CloseButtonRect().contains(event->position().toPoint());
  if (hovered == closeHovered_) return;
  closeHovered_ = hovered;
  update(CloseButtonRect());
}

void TitleBar::leaveEvent(QEvent*) {
  if (!closeHovered_) return;
  closeHovered_ = false;
  update(CloseButtonRect());
}

// The window passes its activation on to its children as these two events;
// ActivationChange reaches only the window itself.
bool TitleBar::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
    update();
  return QWidget::event(event);
}
