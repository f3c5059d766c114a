// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

// A control that Tab stops at, where it lies in its window's client area.
struct TabStopBox {
  int left;
  int top;
  int width;
  int height;
};

// The order Tab takes through the boxes, as indices into them: row by row from the top,
// left to right in a row, as the eye reads the window. Boxes whose spans overlap from top
// to bottom share a row.
std::vector<std::size_t> ScreenTabOrder(const std::vector<TabStopBox>& boxes);

// The order a reader walks the boxes of one container, as indices into them: a box that lies
// wholly within another (a picture on a board, an address in its text) comes right after the
// smallest box it lies in, as part of it; the others, and the boxes within each, go as
// ScreenTabOrder takes them. Of two boxes that cover each other exactly, the first holds the
// second. For the boxes that Tab stops at, it is ScreenTabOrder's order where none lies in
// another.
std::vector<std::size_t> ScreenReadingOrder(const std::vector<TabStopBox>& boxes);
