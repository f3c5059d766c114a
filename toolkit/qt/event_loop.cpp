// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatch.h"
#include "platform_wait.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"
#include "window_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

int RunMessageLoop() {
  if (!LoadedWindows().Any()) return 0;
  // A loop of our own: QCoreApplication::exit would also end every nested loop,
  // among them a wait still running in a handler when the last window closes.
  QEventLoop loop;
  SetMessageLoop(&loop);
  loop.exec();
  SetMessageLoop(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}

void WaitDispatching(int milliseconds, WaitReplacement replacement) {
  const DispatchScope dispatch;
  if (replacement != nullptr) {
    replacement(milliseconds);
    return;
  }
  QElapsedTimer clock;  // monotonic
  clock.start();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  for (qint64 left = milliseconds - clock.elapsed(); left > 0;
       left = milliseconds - clock.elapsed()) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  }
}
