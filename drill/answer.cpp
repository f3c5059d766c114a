// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/answer.h"

#include "assets/pictures.h"
#include "drill/convert.h"
#include "drill/ids.h"
#include "drill/random.h"
#include "drill/rules.h"
#include "drill/scene.h"
#include "drill/spoken.h"
#include "drill/state.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kMarkMilliseconds = 1000;
constexpr int kEnterKey = 13;
constexpr int kCountersKey = 113;  // F2

// Set while a mark is showing. The wait dispatches events, so Enter or the
// judge button could otherwise judge the same answer again from inside it:
// counted twice, and after a right answer a question skipped unseen.
bool judging = false;

struct JudgingGuard {
  JudgingGuard() { judging = true; }
  ~JudgingGuard() { judging = false; }
  JudgingGuard(const JudgingGuard&) = delete;
  JudgingGuard& operator=(const JudgingGuard&) = delete;
};

}  // namespace

void CheckAnswer(HandedIn how) {
  if (judging) return;
  const JudgingGuard guard;

  const bool right = Judge(drillState, GetText(kAnswerBox, Property::kCaption));
  // The previous announcement gives way to the mark's, which is said every time.
  Announce(kAnswerBox, "");
  SetPicture(kMark, right ? MarkRight() : MarkWrong());
  SetAccessibleName(kMark, SpokenMark(right));
  Announce(kMark, SpokenMark(right));
  Wait(kMarkMilliseconds);
  // The window may have been closed while the mark was showing.
  if (!IsWindowLoaded(WindowId::kMain)) return;

  SetPicture(kMark, EmptyPicture());
  SetAccessibleName(kMark, "");
  Announce(kMark, "");
  // The next question is the box's description before the focus comes back to it
  // from the judge button, so that readers say it once, with the box; the box is
  // emptied after that: readers told of a change in a box that is not focused yet
  // take the focus that follows as no news.
  if (right) NextQuestion();
  SetFocus(kAnswerBox);
  SetText(kAnswerBox, Property::kCaption, "");
  if (right) {
    ++drillState.solvedCount;
    SetText(kSolvedLabel, Property::kCaption, NumberText(drillState.solvedCount));
    // The box kept the focus, so a reader would not read it again.
    if (how == HandedIn::kByEnter) Announce(kAnswerBox, SpokenNextQuestion(drillState));
  } else {
    const std::int32_t errors = TextToInteger(GetText(kErrorLabel, Property::kCaption));
    SetText(kErrorLabel, Property::kCaption, NumberText(errors + 1.0));
  }
}

void AnswerKeyPressed(int keyCode) {
  if (keyCode == kEnterKey) {
    CheckAnswer(HandedIn::kByEnter);
  } else if (keyCode == kCountersKey) {
    Announce(kAnswerBox, SpokenCounters(GetText(kSolvedLabel, Property::kCaption),
                                        GetText(kErrorLabel, Property::kCaption)));
  }
}

void ResetCounters() {
  SetFocus(kAnswerBox);
  drillState.solvedCount = 0;
  SetText(kSolvedLabel, Property::kCaption, "");
  SetText(kErrorLabel, Property::kCaption, "");
  SetNumber(kRangeCombo, Property::kDisabled, 0);
  Announce(kAnswerBox, SpokenCountersCleared());
}

// The click count is kept but not shown: the label beside "总题数：" is the
// solved counter.
void ChangeFruit() {
  ++drillState.fruitChangeCount;
  SetFocus(kAnswerBox);
  drillState.fruitKind = Random(1, 4);
  SetFocus(kAnswerBox);
  Announce(kAnswerBox, SpokenFruitChange());
}

// The list hands the focus back to the box at once, so the new range is told.
void RangeSelected() {
  SetFocus(kAnswerBox);
  Announce(kAnswerBox, SpokenRange(GetText(kRangeCombo, Property::kCaption)));
}
