// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/state.h"

#include <string>

// The current question as a screen reader says it: the size of each visible
// group, and the covered group as an unknown amount.
std::string SpokenQuestion(const DrillState& state);

// The judgement mark as a screen reader says it.
std::string SpokenMark(bool right);
