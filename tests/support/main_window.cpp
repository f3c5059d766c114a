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

// Sets the toolkit's hooks, so that from here on fatal errors throw FatalError and shell opens are
// recorded; it resets no drill state and no windows.
void SetUpLikeTheProgram() {
  InstallFatalErrorHook();
  InstallShellRecorder();
  InstallProgramAssets();
}

// QVERIFY2 and QFAIL return from the function they are in; here that is the helper, which
// passes the failure on as false.
#define TAVRIN_CHECK(condition, what)                                                          \
  do {                                                                                         \
    if (!QTest::qVerify(static_cast<bool>(condition), #condition, (what), __FILE__, __LINE__)) \
      return false;                                                                            \
  } while (false)

bool LoadMainWindow() {
  // The drill state is reset before the form loads, so each test starts from the same counters;
  // the copy slots taken here are released by CloseMainWindow.
  drillState = DrillState{};
  AllocateCopySlots();
  LoadWindow(MainForm());
  // The offscreen platform has no window manager to activate the new window.
  QWidget* window = Widget(kMainWindow);
  window->activateWindow();
  TAVRIN_CHECK(QTest::qWaitForWindowActive(window), "the main window becomes active");
  ClearOpenedAddresses();
  return true;
}

bool CloseMainWindow() {
  if (QWidget* window = LoadedWindow(WindowId::kMain)) window->close();
  TAVRIN_CHECK(!IsWindowLoaded(WindowId::kMain), "closing unloads the main window");
  // close() only schedules the widgets' deletion; sending the DeferredDelete events destroys them
  // now, before the copy slots are released.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ReleaseCopySlots();
  ClearOpenedAddresses();
  return true;
}

void SelectRange(int rangeMax) {
  // The index is rangeMax minus 5: rangeMax 20 selects index 15.
  SetNumber(kRangeCombo, Property::kSelection, rangeMax - 5);
}

bool SeedFor(int rangeMax, int mode, int a, int b) {
  // Tries seeds in order, drawing a throwaway question into a fresh DrillState; on a match the
  // generator is seeded again so the next real draw repeats it, and after a million misses the
  // check fails.
  for (quint32 seed = 0; seed < 1000000; ++seed) {
    SeedRandom(seed);
    DrillState probe;
    probe.rangeMax = rangeMax;
    Draw(probe);
    if (probe.questionMode == mode && probe.firstCount == a && probe.secondCount == b) {
      SeedRandom(seed);
      return true;
    }
  }
  TAVRIN_CHECK(false, "a seed draws the question asked for");
  return false;
}

bool ShowQuestion(int rangeMax, int mode, int a, int b) {
  SelectRange(rangeMax);
  if (!SeedFor(rangeMax, mode, a, b)) return false;
  NextQuestion();
  return true;
}
