// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tab_order.h"

#include <algorithm>
#include <numeric>

std::vector<std::size_t> ScreenTabOrder(const std::vector<TabStopBox>& boxes) {
  std::vector<std::size_t> byTop(boxes.size());
  std::iota(byTop.begin(), byTop.end(), std::size_t{0});
  std::stable_sort(byTop.begin(), byTop.end(),
                   [&](std::size_t a, std::size_t b) { return boxes[a].top < boxes[b].top; });
  std::vector<std::size_t> order;
  auto row = byTop.begin();
  while (row != byTop.end()) {
    int rowBottom = boxes[*row].top + boxes[*row].height - 1;
    auto end = std::next(row);
    for (; end != byTop.end() && boxes[*end].top <= rowBottom; ++end) {
      rowBottom = std::max(rowBottom, boxes[*end].top + boxes[*end].height - 1);
    }
    std::vector<std::size_t> inRow(row, end);
    std::stable_sort(inRow.begin(), inRow.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].left < boxes[b].left; });
    order.insert(order.end(), inRow.begin(), inRow.end());
    row = end;
  }
  return order;
}
