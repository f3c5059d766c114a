// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/state.h"

#include "toolkit/toolkit.h"

DrillState drillState;

void AllocateCopySlots() {
  drillState.firstCopies.assign(kCopySlots + 1, ControlRef{});
  drillState.secondCopies.assign(kCopySlots + 1, ControlRef{});
}

void ReleaseCopySlots() {
  drillState.firstCopies = {};
  drillState.secondCopies = {};
}

ControlRef& Slot(std::vector<ControlRef>& copies, std::int32_t index) {
  if (index < 1) RuntimeError(RuntimeErrorCode::kIndexBelow, "数组成员引用下标必须大于等于1");
  // Element 0 is never used, so the array holds size - 1 slots.
  if (copies.empty() || index > static_cast<std::int32_t>(copies.size()) - 1)
    RuntimeError(RuntimeErrorCode::kIndexAbove, "数组成员引用下标超出定义范围");
  return copies[static_cast<std::size_t>(index)];
}
