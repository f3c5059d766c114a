// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/ids.h"

#include <cstdint>
#include <vector>

// The drill's one process-wide state. Everything starts at 0.
struct DrillState {
  std::int32_t rangeMax = 0;
  std::int32_t firstCount = 0;
  std::int32_t secondCount = 0;
  std::int32_t questionMode = 0;  // 0 sum question, 1 brace question
  std::int32_t fruitKind = 0;     // 0 until the fruit is first changed, then 1..4
  std::int32_t solvedCount = 0;
  std::int32_t fruitChangeCount = 0;
  // 1-based slots of the two groups' picture copies; empty until allocated.
  std::vector<ControlRef> firstCopies;
  std::vector<ControlRef> secondCopies;
};

extern DrillState drillState;

inline constexpr std::int32_t kCopySlots = 19;

// Start-up: both arrays get 19 zeroed slots. The exit hook releases them.
void AllocateCopySlots();
void ReleaseCopySlots();

// Slot `index` (1-based) of one of the arrays; an index outside the array is a
// fatal runtime error.
ControlRef& Slot(std::vector<ControlRef>& copies, std::int32_t index);
