// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/state.h"

#include <cstdint>
#include <string_view>

// Draws questionMode, firstCount and secondCount from state.rangeMax.
void Draw(DrillState& state);

std::int32_t ExpectedAnswer(const DrillState& state);

// True when the typed text is the right answer to the current question.
bool Judge(const DrillState& state, std::string_view answerText);
