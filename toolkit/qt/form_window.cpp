// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_window.h"

#include "centring.h"
#include "dispatch.h"
#include "key_codes.h"
#include "title_bar.h"
#include "window_registry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

bool IsPlainEscape(const QKeyEvent& key) {
  constexpr Qt::KeyboardModifiers kBlocking =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return key.key() == Qt::Key_Escape && (key.modifiers() & kBlocking) == 0;
}

// Raises will-be-destroyed and forgets the window; its widgets go away once no
// handler runs any more. Ends the message loop when it was the last window.
void UnloadWindow(LoadedWindow& window) {
  if (window.closing) return;
  window.closing = true;
  RaiseEvent(window, window.id, Event::kWillBeDestroyed);

  FormWindow* widget = window.widget;
  widget->Detach();
  // A closed window no longer answers to its name while it waits to be deleted.
  widget->setObjectName(QString());
  if (window.modalLoop != nullptr) window.modalLoop->quit();
  RemoveLoadedWindow(window);
  DisposeWindowWidget(widget);
  if (!AnyWindowLoaded()) EndMessageLoop();
}

}  // namespace

QWidget& WidgetOrFail(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control != nullptr) return *target.control->widget;
  return *target.window->widget;
}

FormWindow::FormWindow(LoadedWindow& record) : record_(&record) {
  installEventFilter(this);
  if (ClientDrawsTitleBar()) {
    titleBar_ = new TitleBar(*this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    // Presses on the client area's background reach the window's own filter
    // as they pass up to it.
    client_->move(0, TitleBar::kHeight);
  }
}

void FormWindow::SetClientSize(int width, int height) {
  setFixedSize(width, height + (titleBar_ != nullptr ? TitleBar::kHeight : 0));
}

// A window resized through its size properties takes its client area along.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (titleBar_ == nullptr) return;
  titleBar_->setGeometry(0, 0, width(), TitleBar::kHeight);
  client_->setGeometry(0, TitleBar::kHeight, width(), height() - TitleBar::kHeight);
}

void FormWindow::Adopt(QWidget* control, std::int32_t id, ControlKind kind) {
  control->installEventFilter(this);
  if (kind == ControlKind::kButton) {
    connect(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this,
            [this, id] { Raise(id, Event::kClicked); });
  } else if (kind == ControlKind::kCombo) {
    connect(static_cast<QComboBox*>(control), &QComboBox::activated, this,
            [this, id] { Raise(id, Event::kListItemSelected); });
  }
}

void FormWindow::CentreUntilFramed(const QMargins& guessedFrame) {
  guessedFrame_ = guessedFrame;
  awaitingFrame_ = true;
  CentreOnPrimaryScreen(*this, guessedFrame);
}

// A window manager adds its frame after the window is mapped and moves the
// window for it; that first move tells the frame to centre by.
void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  CentreIfFramed();
}

void FormWindow::CentreIfFramed() {
  if (!awaitingFrame_ || !isVisible()) return;
  const QMargins frame = FrameMargins(*this);
  // Shown but not yet framed: the frame of the program's other windows stands
  // until the window manager tells this one's.
  if (frame == guessedFrame_ || frame.isNull()) return;
  awaitingFrame_ = false;
  CentreOnPrimaryScreen(*this, frame);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Closing is never vetoed.
  event->accept();
  if (record_ != nullptr) UnloadWindow(*record_);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (record_ == nullptr) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      const QPointer<FormWindow> self(this);
      if (const int code = VirtualKeyCode(key))
        Raise(ControlIdOf(watched), Event::kKeyPressed, code);
      // A handler that closed the window leaves nothing to process the key.
      if (self.isNull() || record_ == nullptr) return true;
      if (IsPlainEscape(key)) {
        close();
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The second press of a double click is a press as well.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Raise(ControlIdOf(watched), Event::kLeftButtonPressed);
      }
      return false;
    default:
      return false;
  }
}

void FormWindow::Raise(std::int32_t control, Event event, int keyCode) {
  if (record_ != nullptr && control != 0) RaiseEvent(*record_, control, event, keyCode);
}

std::int32_t FormWindow::ControlIdOf(const QObject* watched) const {
  if (watched == this) return record_->id;
  const ControlEntry* entry = FindControl(*record_, watched);
  return entry != nullptr ? entry->id : 0;
}
