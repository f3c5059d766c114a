// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/rules.h"

#include "drill/convert.h"
#include "drill/random.h"

void Draw(DrillState& state) {
  state.questionMode = Random(0, 1);
  state.firstCount = Random(1, static_cast<std::int32_t>(state.rangeMax - 1.0));
  state.secondCount = Random(1, static_cast<std::int32_t>(static_cast<double>(state.rangeMax) -
                                                          static_cast<double>(state.firstCount)));
}

std::int32_t ExpectedAnswer(const DrillState& state) {
  return state.questionMode == 0 ? state.firstCount + state.secondCount : state.firstCount;
}

// A sum is judged within 1e-7 of the total; the typed answer and the total
// are both whole numbers, so that is equality with the expected answer.
bool Judge(const DrillState& state, std::string_view answerText) {
  return TextToInteger(answerText) == ExpectedAnswer(state);
}
