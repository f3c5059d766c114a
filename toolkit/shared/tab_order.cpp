// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tab_order.h"

#include <algorithm>
#include <numeric>

// Indices are sorted by top, stably, so equal tops keep their input order. A row then grows while
// the next box starts at or above the lowest bottom seen so far, so rows chain: tops 0, 5 and 12,
// each 10 high, form one row, since the second box stretches the bottom to 14.
std::vector<std::size_t> ScreenTabOrder(const std::vector<TabStopBox>& boxes) {
  std::vector<std::size_t> byTop(boxes.size());
  std::iota(byTop.begin(), byTop.end(), std::size_t{0});
  std::stable_sort(byTop.begin(), byTop.end(),
                   [&](std::size_t a, std::size_t b) { return boxes[a].top < boxes[b].top; });
  std::vector<std::size_t> order;
  auto row = byTop.begin();
  while (row != byTop.end()) {
    // The bottom is the box's last pixel: a box at top 0, height 10 ends at 9, so a box at top 10
    // starts a new row.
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

namespace {

// Edges count as inside, so a box lies within an identical one.
bool Within(const TabStopBox& inner, const TabStopBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// Widened before multiplying, so a large width times height cannot overflow int.
long long Area(const TabStopBox& box) {
  return static_cast<long long>(box.width) * box.height;
}

// Whether box a may hold box b: it lies around it and, where they are the same, comes first.
bool Holds(const std::vector<TabStopBox>& boxes, std::size_t a, std::size_t b) {
  if (a == b || !Within(boxes[b], boxes[a])) return false;
  // Two boxes that are each within the other are identical: the lower index holds, so neither
  // holds the other in turn.
  return !Within(boxes[a], boxes[b]) || a < b;
}

// Each member of the group goes in screen order, followed at once by the boxes it holds, laid out
// the same way.
void AddInReadingOrder(const std::vector<TabStopBox>& boxes,
                       const std::vector<std::vector<std::size_t>>& held,
                       const std::vector<std::size_t>& group, std::vector<std::size_t>& order) {
  std::vector<TabStopBox> groupBoxes;
  for (const std::size_t i : group) groupBoxes.push_back(boxes[i]);
  for (const std::size_t k : ScreenTabOrder(groupBoxes)) {
    order.push_back(group[k]);
    AddInReadingOrder(boxes, held, held[group[k]], order);
  }
}

}  // namespace

std::vector<std::size_t> ScreenReadingOrder(const std::vector<TabStopBox>& boxes) {
  const std::size_t none = boxes.size();
  // Each box's holder: the smallest box that holds it (the first of equal ones).
  std::vector<std::vector<std::size_t>> held(boxes.size());
  std::vector<std::size_t> outermost;
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    std::size_t holder = none;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      // The strict < keeps the earliest of holders with equal areas.
      if (Holds(boxes, a, b) && (holder == none || Area(boxes[a]) < Area(boxes[holder])))
        holder = a;
    }
    (holder == none ? outermost : held[holder]).push_back(b);
  }
  std::vector<std::size_t> order;
  AddInReadingOrder(boxes, held, outermost, order);
  return order;
}
