// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The first picture of a group names the group and its size, so that a
// reader going from picture to picture hears where one group ends.
std::string SpokenGroupStart(bool first, std::int32_t count, const std::string& fruit);

// The judgement mark as a screen reader says it: praise, or try again.
std::string SpokenMark(bool right);

// The question drawn after a right answer, as it is announced.
std::string SpokenNextQuestion(const DrillState& state);

// A new range picked from the list, e.g. "范围 1～7分", as it is announced.
std::string SpokenRange(const std::string& itemText);

// What the fruit button and the reset button have done, as it is announced.
std::string SpokenFruitChange();
std::string SpokenCountersCleared();

// Both counters with their labels as the window shows them, an empty counter as 0:
// "总题数 3，错次数 1".
std::string SpokenCounters(const std::string& solvedText, const std::string& errorText);
