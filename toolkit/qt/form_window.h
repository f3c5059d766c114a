// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QMargins>
#include <QWidget>

#include <cstdint>

struct LoadedWindow;
class TitleBar;

// The top-level widget of a loaded window. It turns its controls' Qt events
// into form events, closes on Escape and unloads the window when it closes.
// The widget a reference names: a control's, or the window's own. A window
// that is not loaded, or a control it does not hold, is fatal.
QWidget& WidgetOrFail(ControlRef ref);

class FormWindow : public QWidget {
 public:
  explicit FormWindow(LoadedWindow& record);

  // What the controls are placed in: the window itself, or the area under the
  // caption bar where the program draws one (title_bar.h).
  QWidget& Client() { return *client_; }
  // Fixes the size of the client area; the window grows by the caption bar.
  void SetClientSize(int width, int height);
  // The window's size as designed, caption bar included, frame excluded.
  void SetDesignedSize(const QSize& size);
  // The colour behind the controls.
  void SetBackground(const QColor& color);

  // Routes the events of a control of this window.
  void Adopt(QWidget* control, std::int32_t id, ControlKind kind);
  // The window has been unloaded; its widgets only wait to be deleted.
  void Detach() { record_ = nullptr; }
  // Centres the window with the frame guessed so far, and once more when the
  // window system first tells the real frame.
  void CentreUntilFramed(const QMargins& guessedFrame);
  // Some window systems know the frame as soon as the window is shown.
  void CentreIfFramed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Raise(std::int32_t control, Event event, int keyCode = 0);
  std::int32_t ControlIdOf(const QObject* watched) const;
  void PlaceClientArea();

  LoadedWindow* record_;
  TitleBar* titleBar_ = nullptr;
  QWidget* client_ = this;
  bool awaitingFrame_ = false;
  QMargins guessedFrame_;
  QSize designedSize_;
};
