// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wait_probe.h"

#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Totals since start-up; nothing here resets them, so a caller takes the difference between two
// readings.
std::int64_t nanoseconds = 0;
int calls = 0;

// The requested duration is ignored: one pass over the pending events replaces the pause, and only
// that pass is timed.
void ProbeWait(int) {
  QElapsedTimer clock;
  clock.start();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  nanoseconds += clock.nsecsElapsed();
  ++calls;
}

}  // namespace

void InstallWaitProbe() {
  SetWaitHook(ProbeWait);
}

void RemoveWaitProbe() {
  SetWaitHook(nullptr);
}

std::int64_t NanosecondsInWait() {
  return nanoseconds;
}

int WaitCalls() {
  return calls;
}
