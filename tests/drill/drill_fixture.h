// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/random.h"
#include "drill/rules.h"
#include "drill/scene.h"
#include "drill/state.h"
#include "ids.h"
#include "toolkit/form.h"
#include "toolkit/inspect.h"
#include "toolkit/toolkit.h"
#include "windows/main_form.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>

// The main window loaded as the program loads it, with the browser and the
// fatal error box replaced by recorders.
namespace fixture {

inline int shellOpens = 0;

struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void InstallHooks() {
  SetShellOpenHook([](std::string_view) { ++shellOpens; });
  SetRuntimeErrorHook(
      [](RuntimeErrorCode, std::string_view text) { throw FatalError(std::string(text)); });
}

inline QWidget* Widget(ControlRef ref) {
  return &WidgetOf(ref);
}

inline QWidget* MainWidget() {
  return Widget(Ref(MainControl::kWindow));
}

// The offscreen platform has no window manager to activate the new window.
inline void LoadMainWindow() {
  drillState = DrillState{};
  AllocateCopySlots();
  LoadWindow(MainForm());
  MainWidget()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(MainWidget()));
}

inline void CloseMainWindow() {
  if (IsWindowLoaded(WindowId::kMain)) MainWidget()->close();
  QVERIFY(!IsWindowLoaded(WindowId::kMain));
}

inline void SelectRange(int rangeMax) {
  SetNumber(Ref(MainControl::组合框_20以内范围), Property::kSelection, rangeMax - 5);
}

// Seeds the generator so that the next question drawn at `rangeMax` is the
// one asked for.
inline void SeedFor(int rangeMax, int mode, int a, int b) {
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

inline void ShowQuestion(int rangeMax, int mode, int a, int b) {
  SelectRange(rangeMax);
  SeedFor(rangeMax, mode, a, b);
  NextQuestion();
}

}  // namespace fixture
