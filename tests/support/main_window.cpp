// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/main_window.h"

#include "drill/random.h"
#include "drill/rules.h"
#include "drill/scene.h"
#include "drill/state.h"
#include "forms/main_form.h"
#include "program_assets.h"
#include "support/fatal_error.h"
#include "support/shell_recorder.h"
#include "support/widgets.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <QCoreApplication>
#include <QTest>

void SetUpLikeTheProgram() {
  InstallFatalErrorHook();
  InstallShellRecorder();
  InstallProgramAssets();
}

void LoadMainWindow() {
  drillState = DrillState{};
  AllocateCopySlots();
  LoadWindow(MainForm());
  // The offscreen platform has no window manager to activate the new window.
  QWidget* window = Widget(kMainWindow);
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  ClearOpenedAddresses();
}

void CloseMainWindow() {
  if (QWidget* window = LoadedWindow(WindowId::kMain)) window->close();
  QVERIFY(!IsWindowLoaded(WindowId::kMain));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ReleaseCopySlots();
  ClearOpenedAddresses();
}

void SelectRange(int rangeMax) {
  SetNumber(kRangeCombo, Property::kSelection, rangeMax - 5);
}

void SeedFor(int rangeMax, int mode, int a, int b) {
  for (quint32 seed = 0; seed < 1000000; ++seed) {
    SeedRandom(seed);
    DrillState probe;
    probe.rangeMax = rangeMax;
    Draw(probe);
    if (probe.questionMode == mode && probe.firstCount == a && probe.secondCount == b) {
      SeedRandom(seed);
      return;
    }
  }
  QFAIL("no seed draws that question");
}

void ShowQuestion(int rangeMax, int mode, int a, int b) {
  SelectRange(rangeMax);
  SeedFor(rangeMax, mode, a, b);
  NextQuestion();
}
