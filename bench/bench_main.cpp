// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"
#include "assets/sharper_pictures.h"
#include "floor_window.h"
#include "resident_memory.h"
#include "scenario.h"
#include "timings.h"
#include "toolkit/picture_scales.h"
#include "wait_probe.h"

#include <QApplication>
#include <QSysInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <string>

// Speed and memory of the main window next to a bare Qt window with the same
// controls, on the offscreen platform. Prints Markdown tables.
//
//   tavrin_bench [--quick]
//
// --quick runs 1,000 instead of 10,000 questions in the long run and fewer
// memory processes.

namespace {

// Only printed in the heading line; nothing here counts the controls.
constexpr int kDesignedControls = 24;
constexpr int kLongRun = 10000;
constexpr int kQuickLongRun = 1000;
constexpr int kMemoryRuns = 5;
constexpr int kQuickMemoryRuns = 2;
// The rebuild target in microseconds: 1000 µs is the 1 ms that PrintTargets checks the main
// window's median against.
constexpr double kRebuildTargetMicroseconds = 1000;
// Highest allowed ratio of the main window's peak RSS after 100 questions to the floor window's.
constexpr double kMemoryTargetRatio = 1.3;
// Growth over the long run must stay below this many KiB, 1024 KiB being 1 MiB.
constexpr long kGrowthTargetKib = 1024;

// Formats both ends of a spread with the same printf format, joined by an en dash: low 120.4 and
// high 180.6 with '%.0f' give '120–181'.
std::string Range(const Spread& s, const char* format) {
  char low[32], high[32];
  std::snprintf(low, sizeof low, format, s.low);
  std::snprintf(high, sizeof high, format, s.high);
  return std::string(low) + "–" + high;
}

// One Markdown row; the last column is the main median over the floor median, so 450 µs against
// 300 µs prints '1.50×'.
void Row(const char* figure, const Pair& pair, const char* unit, const char* format) {
  char mainMedian[32], floorMedian[32];
  std::snprintf(mainMedian, sizeof mainMedian, format, pair.main.median);
  std::snprintf(floorMedian, sizeof floorMedian, format, pair.floor.median);
  std::printf("| %s | %s %s | %s | %s %s | %s | %.2f× |\n", figure, mainMedian, unit,
              Range(pair.main, format).c_str(), floorMedian, unit,
              Range(pair.floor, format).c_str(), pair.main.median / pair.floor.median);
}

const char* Verdict(bool met) {
  return met ? "met" : "**missed**";
}

void PrintTimings(const Timings& t, const ResidentComparison& memory) {
  std::printf(
      "| Figure | Tavrin median | Tavrin p10–p90 | Floor median | Floor p10–p90 | Ratio |\n"
      "|---|---|---|---|---|---|\n");
  Row("(a) question rebuild at range 20, with repaint", t.rebuild, "µs", "%.0f");
  Row("(a) question rebuild at range 20, without repaint", t.rebuildAlone, "µs", "%.0f");
  Row("(b) right answer: CheckAnswer without its wait, with repaint", t.rightAnswer, "µs", "%.0f");
  Row("(b) wrong answer: CheckAnswer without its wait, with repaint", t.wrongAnswer, "µs", "%.0f");
  Row("(c) text to integer, per call", t.textToInteger, "ns", "%.1f");
  // The two memory spreads go through the same row format as the timings, printed in MiB with one
  // decimal.
  Row("peak RSS, window shown", {memory.main.shownMib, memory.floor.shownMib}, "MiB", "%.1f");
  Row("peak RSS, after 100 questions", {memory.main.usedMib, memory.floor.usedMib}, "MiB", "%.1f");
  std::printf("\nWait(1000), pause included: %.1f ms.\n", t.waitMilliseconds);
}

void PrintLongRuns(const LongRunFigures& main, const LongRunFigures& floor) {
  const auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
  std::printf("\n| %d right answers | Tavrin | Floor |\n|---|---|---|\n", main.questions);
  std::printf("| widgets before → after (same question) | %d → %d | %d → %d |\n",
              main.widgetsBefore, main.widgetsAfter, floor.widgetsBefore, floor.widgetsAfter);
  std::printf("| control list before → after | %zu → %zu | – |\n", main.controlsBefore,
              main.controlsAfter);
  // The middle figure is taken at a tenth of the run, 1000 questions for the full 10,000.
  std::printf(
      "| RSS before → after %d → after %d | %.1f → %.1f → %.1f MiB | %.1f → %.1f → %.1f MiB |\n",
      main.questions / 10, main.questions, mib(main.residentBeforeKib), mib(main.residentTenthKib),
      mib(main.residentAfterKib), mib(floor.residentBeforeKib), mib(floor.residentTenthKib),
      mib(floor.residentAfterKib));
  std::printf("| RSS growth over the run | %+ld KiB | %+ld KiB |\n",
              main.residentAfterKib - main.residentBeforeKib,
              floor.residentAfterKib - floor.residentBeforeKib);
  std::printf("| time for the run | %.1f s | %.1f s |\n", main.seconds, floor.seconds);
}

void PrintTargets(const Timings& t, const ResidentComparison& memory, const LongRunFigures& run) {
  // The memory target uses the RSS after 100 questions, not the figure with the window just shown.
  const double memoryRatio = memory.main.usedMib.median / memory.floor.usedMib.median;
  const long growth = run.residentAfterKib - run.residentBeforeKib;
  std::printf("\nTargets: question rebuild ≤ 1 ms median: %s (%.0f µs); ",
              Verdict(t.rebuild.main.median <= kRebuildTargetMicroseconds), t.rebuild.main.median);
  std::printf("peak RSS ≤ %.1f× the floor: %s (%.2f×); ", kMemoryTargetRatio,
              Verdict(memoryRatio <= kMemoryTargetRatio), memoryRatio);
  // Met only when the widget count is unchanged and growth is under kGrowthTargetKib, both taken
  // from the main window's run.
  std::printf(
      "same widget count and RSS growth < 1 MB after %d questions: %s (%d → %d, %+ld KiB).\n",
      run.questions, Verdict(run.widgetsAfter == run.widgetsBefore && growth < kGrowthTargetKib),
      run.widgetsBefore, run.widgetsAfter, growth);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Set before the QApplication below is built, since Qt reads this variable then to choose its
  // platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the program does at start-up.
  SetSharperPictureResolver(SharperPicture);
  // A process started with --resident and one more argument goes straight to RunResidentChild,
  // before the usage check and before any QApplication is made here.
  if (argc == 3 && std::strcmp(argv[1], "--resident") == 0) {
    return RunResidentChild(argc, argv, argv[2]);
  }
  // Only a single '--quick' is accepted; any other argument prints the usage and exits with 2.
  const bool quick = argc == 2 && std::strcmp(argv[1], "--quick") == 0;
  if (argc > 1 && !quick) {
    std::fprintf(stderr, "usage: tavrin_bench [--quick]\n");
    return 2;
  }

  QApplication app(argc, argv);
  // Memory is measured first, before this process loads either window.
  const ResidentComparison memory = MeasureResidentMemory(quick ? kQuickMemoryRuns : kMemoryRuns);
  if (!memory.complete) {
    std::fprintf(stderr, "tavrin_bench: a memory run failed; no figures\n");
    return 1;
  }
  // The probe goes in before the timings, so WaitCalls counts the waits made while measuring; if
  // it was never called, the figures are reported void and no tables print.
  InstallWaitProbe();
  LoadMainWindow();
  FloorWindow& floor = ShowFloorWindow();
  const Timings timings = MeasureTimings(floor);
  if (WaitCalls() == 0) {
    std::fprintf(stderr,
                 "tavrin_bench: the wait probe was not called; the judgement figures are void\n");
    return 1;
  }
  // Both windows answer the same number of questions, 1000 with --quick and 10,000 otherwise.
  const LongRunFigures mainRun = RunMainQuestions(quick ? kQuickLongRun : kLongRun);
  const LongRunFigures floorRun = RunFloorQuestions(floor, quick ? kQuickLongRun : kLongRun);

  std::printf("Offscreen platform; Qt %s; %s; %d designed controls in each window.\n\n", qVersion(),
              qPrintable(QSysInfo::prettyProductName()), kDesignedControls);
  PrintTimings(timings, memory);
  PrintLongRuns(mainRun, floorRun);
  PrintTargets(timings, memory, mainRun);
  return 0;
}
