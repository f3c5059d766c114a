// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats.h"

// Peak resident memory of a fresh process that shows one of the two windows
// offscreen: once the window has been painted, and again after 100 questions
// at range 20. Each figure comes from its own process, the two kinds taking
// turns, so the figures do not share libraries' warm-up or the heap.
struct ResidentFigures {
  Spread shownMib;
  Spread usedMib;
};

struct ResidentComparison {
  ResidentFigures main;
  ResidentFigures floor;
  bool complete = false;  // false when a process failed: the figures are void
};

ResidentComparison MeasureResidentMemory(int runsEach);

// The child side: `which` is "main" or "floor". Prints both peaks in KiB.
int RunResidentChild(int argc, char** argv, const char* which);
