#pragma once

#include "drill/state.h"

#include <cstdint>
#include <string>

// The current question as a screen reader says it: the size of each visible
// group, and the covered group as an unknown amount.
std::string SpokenQuestion(const DrillState& state);

// One fruit picture of the scene as a screen reader says it; kind 0 is the
// template's cucumber.
std::string SpokenFruit(std::int32_t kind, bool crossedOut);

// The judgement mark as a screen reader says it.
std::string SpokenMark(bool right);
