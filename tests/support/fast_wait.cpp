// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fast_wait.h"

#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <QCoreApplication>

#include <utility>

namespace {

std::function<void()> pending;

void FastWait(int) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Taken first: the action may itself wait.
  if (const std::function<void()> action = std::exchange(pending, nullptr)) action();
}

}  // namespace

void InstallFastWait() {
  SetWaitHook(FastWait);
}

void DuringNextWait(std::function<void()> action) {
  pending = std::move(action);
}

void RestoreRealWait() {
  SetWaitHook(nullptr);
  pending = nullptr;
}
