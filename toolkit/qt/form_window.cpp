// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_window.h"

#include "centring.h"
#include "dispatch.h"
#include "key_codes.h"
#include "list_combo.h"
#include "look.h"
#include "reader_focus.h"
#include "title_bar.h"
#include "window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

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
  LoadedWindows().Remove(window);
  DisposeWindowWidget(widget);
  if (!LoadedWindows().Any()) EndMessageLoop();
}

}  // namespace

QWidget& WidgetOrFail(ControlRef ref) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  if (target.control != nullptr) return *target.control->widget;
  return *target.window->widget;
}

FormWindow::FormWindow(LoadedWindow& record) : record_(&record) {
  installEventFilter(this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (focus != nullptr && focus == windowHandle()) TellReadersTheFocus(*this);
  });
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
  SetDesignedSize({width, height + (titleBar_ != nullptr ? TitleBar::kHeight : 0)});
}

void FormWindow::SetDesignedSize(const QSize& size) {
  designedSize_ = size;
  if (titleBar_ == nullptr) {
    setFixedSize(size);
    return;
  }
  // A Wayland compositor may maximise any window, and then a window of any
  // other size than the one it asks for is a protocol error that ends the
  // program. The window takes the size it is given, never less than designed,
  // and shows the form at its designed size in the middle.
  setMinimumSize(size);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(size);
  PlaceClientArea();
}

void FormWindow::SetBackground(const QColor& color) {
  QPalette own = client_->palette();
  own.setColor(QPalette::Window, color);
  client_->setPalette(own);
  client_->setAutoFillBackground(true);
  if (client_ == this) return;
  // Around the form, in a window larger than designed.
  QPalette around = palette();
  around.setColor(QPalette::Window, FaceColor());
  setPalette(around);
  setAutoFillBackground(true);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceClientArea();
}

// The caption bar spans the window; the client area keeps its designed size,
// centred under the bar.
void FormWindow::PlaceClientArea() {
  if (titleBar_ == nullptr) return;
  titleBar_->setGeometry(0, 0, width(), TitleBar::kHeight);
  const QSize client(designedSize_.width(), designedSize_.height() - TitleBar::kHeight);
  client_->setGeometry((width() - designedSize_.width()) / 2,
                       TitleBar::kHeight + (height() - designedSize_.height()) / 2, client.width(),
                       client.height());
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

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) TellReadersTheFocus(*this);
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
      // Neither judged nor closing the window: the list it closed had it.
      if (KeyTakenByList(key)) return true;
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
