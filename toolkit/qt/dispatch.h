// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <cstdint>

class QEventLoop;
class QWidget;
struct LoadedWindow;

// Runs the handler the form binds to (control, event), if there is one.
void RaiseEvent(LoadedWindow& window, std::int32_t control, Event event, int keyCode = 0);

// Marks a stretch in which handlers may be running or nested event loops
// dispatching, so that closed windows are not deleted under them.
class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

// Deletes a control's widget now, or, while one of its own events is being
// handled, hides it and deletes it once that is over.
void DisposeControlWidget(QWidget* widget);
// Deletes a closed window's widget once no handler runs any more.
void DisposeWindowWidget(QWidget* widget);

// The loop of RunMessageLoop, ended when the last window is unloaded.
void SetMessageLoop(QEventLoop* loop);
void EndMessageLoop();
