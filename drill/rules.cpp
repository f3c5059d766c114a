#include "drill/rules.h"

#include "drill/convert.h"
#include "drill/random.h"

#include <cmath>

void Draw(DrillState& state) {
  state.questionMode = Random(0, 1);
  state.firstCount = Random(1, static_cast<std::int32_t>(state.rangeMax - 1.0));
  state.secondCount = Random(1, static_cast<std::int32_t>(static_cast<double>(state.rangeMax) -
                                                          static_cast<double>(state.firstCount)));
}

std::int32_t ExpectedAnswer(const DrillState& state) {
  return state.questionMode == 0 ? state.firstCount + state.secondCount : state.firstCount;
}

bool Judge(const DrillState& state, std::string_view answerText) {
  const std::int32_t n = TextToInteger(answerText);
  if (state.questionMode == 0) {
    const double total =
        static_cast<double>(state.firstCount) + static_cast<double>(state.secondCount);
    return std::fabs(static_cast<double>(n) - total) <= 1e-7;
  }
  return n == state.firstCount;
}
