// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats.h"

#include <cstddef>

class FloorWindow;

// One figure for the program's main window and for the floor window.
struct Pair {
  Spread main;
  Spread floor;
};

// Microseconds per question for the rebuild and the judgements; nanoseconds
// per call for the text conversion.
struct Timings {
  Pair rebuild;       // NextQuestion and the repaint that follows it
  Pair rebuildAlone;  // NextQuestion only
  Pair rightAnswer;   // CheckAnswer less the time inside its wait, then the repaint
  Pair wrongAnswer;
  Pair textToInteger;
  double waitMilliseconds = 0;  // one Wait(1000), pause included, for comparison
};

Timings MeasureTimings(FloorWindow& floor);

// Counts before and after a run of right answers, each one a new question.
struct LongRunFigures {
  int questions = 0;
  int widgetsBefore = 0;
  int widgetsAfter = 0;
  std::size_t controlsBefore = 0;  // entries of the control list; 0 for the floor
  std::size_t controlsAfter = 0;
  long residentBeforeKib = 0;
  long residentTenthKib = 0;  // after the first tenth of the run
  long residentAfterKib = 0;
  double seconds = 0;
};

LongRunFigures RunMainQuestions(int questions);
LongRunFigures RunFloorQuestions(FloorWindow& floor, int questions);
