// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resident_memory.h"

#include "floor_window.h"
#include "process_memory.h"
#include "scenario.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Questions each child process answers before its second reading.
constexpr int kQuestions = 100;
constexpr double kKibPerMib = 1024.0;

// Both figures are in MiB. `ok` is false when the child failed or printed something unparsable,
// and then both figures are 0.
struct ChildPeaks {
  double shownMib = 0;
  double usedMib = 0;
  bool ok = false;
};

// Starts this same executable again with `--resident` and `which`, forwarding its stderr and
// giving it two minutes. Its stdout must hold two KiB counts. For example, "51200 61440" becomes
// 50.0 and 60.0 MiB.
ChildPeaks RunChild(const QString& which) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--resident"), which});
  if (!child.waitForFinished(120000) || child.exitCode() != 0) {
    std::fprintf(stderr, "tavrin_bench: the %s memory run failed\n", qPrintable(which));
    return {};
  }
  long shown = 0;
  long used = 0;
  if (std::sscanf(child.readAllStandardOutput().constData(), "%ld %ld", &shown, &used) != 2) {
    return {};
  }
  return {static_cast<double>(shown) / kKibPerMib, static_cast<double>(used) / kKibPerMib, true};
}

}  // namespace

// A failed run still adds its zero figures, but it clears `complete`, so the caller can discard
// the whole comparison.
ResidentComparison MeasureResidentMemory(int runsEach) {
  std::vector<double> mainShown, mainUsed, floorShown, floorUsed;
  bool complete = true;
  for (int run = 0; run < runsEach; ++run) {
    // Taking turns in both orders keeps a drift of the machine out of the ratio.
    const bool mainFirst = run % 2 == 0;
    for (int half = 0; half < 2; ++half) {
      // Run 0 measures main and then floor, and run 1 measures floor and then main. A half is the
      // main window's when its position matches `mainFirst`.
      const bool main = (half == 0) == mainFirst;
      const ChildPeaks peaks = RunChild(main ? QStringLiteral("main") : QStringLiteral("floor"));
      complete = complete && peaks.ok;
      (main ? mainShown : floorShown).push_back(peaks.shownMib);
      (main ? mainUsed : floorUsed).push_back(peaks.usedMib);
    }
  }
  return {{Summarise(mainShown), Summarise(mainUsed)},
          {Summarise(floorShown), Summarise(floorUsed)},
          complete};
}

// Both readings are VmHWM, the peak since start. The second therefore counts the first as well,
// and is never below it.
int RunResidentChild(int argc, char** argv, const char* which) {
  QApplication app(argc, argv);
  const bool main = std::strcmp(which, "main") == 0;
  FloorWindow* floor = nullptr;
  if (main) {
    LoadMainWindow();
  } else {
    floor = &ShowFloorWindow();
  }
  Flush();
  // Taken after `Flush`, so the window's first paint is included.
  const long shown = ReadProcessMemory().peakResidentKib;
  if (main) {
    SelectMainRange(20);
  } else {
    floor->SelectRange(20);
  }
  for (int i = 0; i < kQuestions; ++i) {
    if (main) {
      RebuildMain();
    } else {
      RebuildFloor(*floor);
    }
    Flush();
  }
  std::printf("%ld %ld\n", shown, ReadProcessMemory().peakResidentKib);
  return 0;
}
