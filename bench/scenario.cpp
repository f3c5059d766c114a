// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario.h"

#include "drill/convert.h"
#include "drill/rules.h"
#include "drill/scene.h"
#include "drill/state.h"
#include "floor_window.h"
#include "forms/main_form.h"
#include "main_window_access.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <QCoreApplication>

namespace {

// The floor's own question, drawn by the same rules and generator.
DrillState floorQuestion;

}  // namespace

// Opening a browser becomes a no-op, and the drill state is reset before the form is loaded. The
// flush at the end delivers the first paint.
void LoadMainWindow() {
  SetShellOpenHook([](std::string_view) {});
  drillState = DrillState{};
  AllocateCopySlots();
  LoadWindow(MainForm());
  Flush();
}

// The window is built only once, on the first call. Its first question is drawn from the range the
// window shows. Later calls only flush pending events.
FloorWindow& ShowFloorWindow() {
  static FloorWindow* floor = [] {
    auto* window = new FloorWindow;
    floorQuestion = DrillState{};
    floorQuestion.rangeMax = window->RangeMax();
    Draw(floorQuestion);
    window->ShowQuestion(floorQuestion.questionMode, floorQuestion.firstCount,
                         floorQuestion.secondCount);
    window->show();
    return window;
  }();
  Flush();
  return *floor;
}

void Flush() {
  QCoreApplication::processEvents();
}

// The list's index is the range minus 5, as in the floor window's list.
void SelectMainRange(int rangeMax) {
  SetNumber(Ref(MainControl::组合框_20以内范围), Property::kSelection, rangeMax - 5);
}

void RebuildMain() {
  NextQuestion();
}

// Reads the range each time, so a new selection applies to the next question drawn.
void RebuildFloor(FloorWindow& floor) {
  floorQuestion.rangeMax = floor.RangeMax();
  Draw(floorQuestion);
  floor.ShowQuestion(floorQuestion.questionMode, floorQuestion.firstCount,
                     floorQuestion.secondCount);
}

// A wrong answer is typed as the expected value plus one, so it can never match.
void TypeMainAnswer(bool right) {
  const std::int32_t expected = ExpectedAnswer(drillState);
  SetText(Ref(MainControl::编辑框_数和), Property::kCaption,
          NumberText(right ? expected : expected + 1));
}

void TypeFloorAnswer(FloorWindow& floor, bool right) {
  const std::int32_t expected = ExpectedAnswer(floorQuestion);
  floor.SetAnswerText(QString::number(right ? expected : expected + 1));
}

// Draws the next question only when the answer was right, so a wrong answer leaves the same
// question in place.
void AnswerFloor(FloorWindow& floor) {
  if (floor.Answer(ExpectedAnswer(floorQuestion))) RebuildFloor(floor);
}
