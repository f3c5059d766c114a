// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timings.h"

#include "drill/answer.h"
#include "drill/convert.h"
#include "drill/random.h"
#include "floor_window.h"
#include "main_window_access.h"
#include "process_memory.h"
#include "scenario.h"
#include "toolkit/toolkit.h"
#include "wait_probe.h"

#include <QElapsedTimer>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace {

// Each measure takes 10 rounds of 100 samples, giving 1000 samples per window. The conversion
// timing runs 200 samples of 1000 passes over the 8 answers.
constexpr int kRounds = 10;
constexpr int kPerRound = 100;
constexpr int kWarmUp = 50;
constexpr int kConversionSamples = 200;
constexpr int kConversionLoops = 1000;
constexpr int kWaits = 3;

double Microseconds(qint64 nanoseconds) {
  return static_cast<double>(nanoseconds) / 1000.0;
}

// Both windows see the same questions: each round reseeds the generator
// before each window's turn.
std::uint32_t RoundSeed(int round) {
  // Round 0 is seeded with 7919, round 1 with 15838, and so on. Both windows get the same seed
  // within a round.
  return 7919u * static_cast<std::uint32_t>(round + 1);
}

// `alone` covers only the step. `withRepaint` also covers the flush that delivers the repaint.
struct Sampled {
  std::vector<double> alone;
  std::vector<double> withRepaint;
};

// `step` runs the work timed; what it returns (nanoseconds) is left out.
template <typename Prepare, typename Step>
Sampled Sample(Prepare prepare, Step step) {
  // `prepare` runs before the clock starts. The step's excluded nanoseconds are taken off both
  // figures. For example, a step of 1,250,000 ns that reports 1,000,000 excluded records 250 µs
  // alone.
  Sampled sampled;
  for (int i = 0; i < kPerRound; ++i) {
    prepare();
    QElapsedTimer clock;
    clock.start();
    const qint64 excluded = step();
    const qint64 alone = clock.nsecsElapsed();
    Flush();
    const qint64 withRepaint = clock.nsecsElapsed();
    sampled.alone.push_back(Microseconds(alone - excluded));
    sampled.withRepaint.push_back(Microseconds(withRepaint - excluded));
  }
  return sampled;
}

void Append(std::vector<double>& to, const std::vector<double>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

struct PairSamples {
  Sampled main;
  Sampled floor;
};

// Within a round the main window goes first, then the floor, each after the same reseed.
template <typename MainPrepare, typename MainStep, typename FloorPrepare, typename FloorStep>
PairSamples SampleBoth(MainPrepare mainPrepare, MainStep mainStep, FloorPrepare floorPrepare,
                       FloorStep floorStep) {
  PairSamples all;
  for (int round = 0; round < kRounds; ++round) {
    SeedRandom(RoundSeed(round));
    const Sampled main = Sample(mainPrepare, mainStep);
    SeedRandom(RoundSeed(round));
    const Sampled floor = Sample(floorPrepare, floorStep);
    Append(all.main.alone, main.alone);
    Append(all.main.withRepaint, main.withRepaint);
    Append(all.floor.alone, floor.alone);
    Append(all.floor.withRepaint, floor.withRepaint);
  }
  return all;
}

// The main window's spread comes first and the floor's second.
Pair Summarise(const std::vector<double>& main, const std::vector<double>& floor) {
  return {::Summarise(main), ::Summarise(floor)};
}

// The answers mix plain, negative, full-width and space-led numbers with text that is not a
// number, and an empty one.
constexpr std::array<std::string_view, 8> kAnswers{"7", "12", "-3", "20", "１５", " 9", "abc", ""};

Pair TimeConversion() {
  std::vector<QString> qtAnswers;
  for (std::string_view answer : kAnswers) {
    qtAnswers.push_back(QString::fromUtf8(answer.data(), static_cast<qsizetype>(answer.size())));
  }
  // Every sum is folded into a volatile, so the conversions' results are always used.
  volatile std::int64_t sink = 0;
  constexpr double kCalls = kConversionLoops * static_cast<double>(kAnswers.size());
  std::vector<double> main, floor;
  for (int sample = 0; sample < kConversionSamples; ++sample) {
    QElapsedTimer clock;
    clock.start();
    std::int64_t sum = 0;
    for (int loop = 0; loop < kConversionLoops; ++loop) {
      for (std::string_view answer : kAnswers) sum += TextToInteger(answer);
    }
    // Each figure is per call: elapsed nanoseconds divided by 1000 × 8 = 8000 calls.
    main.push_back(static_cast<double>(clock.nsecsElapsed()) / kCalls);
    clock.restart();
    for (int loop = 0; loop < kConversionLoops; ++loop) {
      for (const QString& answer : qtAnswers) sum += answer.toInt();
    }
    floor.push_back(static_cast<double>(clock.nsecsElapsed()) / kCalls);
    sink = sink + sum;
  }
  return Summarise(main, floor);
}

// Each wait is timed with the wait probe taken out and put back around a one-second Wait. The
// figure is the median of three, in milliseconds.
double TimeRealWait() {
  std::vector<double> waits;
  for (int i = 0; i < kWaits; ++i) {
    QElapsedTimer clock;
    clock.start();
    RemoveWaitProbe();
    Wait(1000);
    InstallWaitProbe();
    waits.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  return ::Summarise(waits).median;
}

}  // namespace

// Fifty questions in both windows at range 20 come before any sample is taken.
Timings MeasureTimings(FloorWindow& floor) {
  SelectMainRange(20);
  floor.SelectRange(20);
  for (int i = 0; i < kWarmUp; ++i) {
    RebuildMain();
    RebuildFloor(floor);
    Flush();
  }

  Timings timings;
  const auto nothing = [] {};
  // Rebuilds exclude nothing, so each step reports 0.
  const PairSamples rebuild = SampleBoth(
      nothing, [] { return RebuildMain(), qint64{0}; }, nothing,
      [&floor] { return RebuildFloor(floor), qint64{0}; });
  timings.rebuild = Summarise(rebuild.main.withRepaint, rebuild.floor.withRepaint);
  timings.rebuildAlone = Summarise(rebuild.main.alone, rebuild.floor.alone);

  // The time the main window spends inside Wait, as counted by NanosecondsInWait, is left out. The
  // floor's Answer has no pause to exclude.
  const auto checkAnswer = [] {
    const std::int64_t before = NanosecondsInWait();
    CheckAnswer();
    return NanosecondsInWait() - before;
  };
  const auto answerFloor = [&floor] { return AnswerFloor(floor), qint64{0}; };
  for (const bool right : {true, false}) {
    const PairSamples answers =
        SampleBoth([right] { TypeMainAnswer(right); }, checkAnswer,
                   [&floor, right] { TypeFloorAnswer(floor, right); }, answerFloor);
    (right ? timings.rightAnswer : timings.wrongAnswer) =
        Summarise(answers.main.withRepaint, answers.floor.withRepaint);
  }

  timings.textToInteger = TimeConversion();
  timings.waitMilliseconds = TimeRealWait();
  return timings;
}

// The counts before and after a run are taken on the same question.
constexpr std::uint32_t kCountingSeed = 20;

// The counts and RSS are read on the seeded question, and read again after reseeding and
// rebuilding. The tenth reading falls at question `questions / 10`. For example, with 1000
// questions it is taken after question 100. Below 10 questions that index is 0, so the tenth
// reading is never taken.
LongRunFigures RunMainQuestions(int questions) {
  SeedRandom(kCountingSeed);
  RebuildMain();
  Flush();
  LongRunFigures figures;
  figures.questions = questions;
  figures.widgetsBefore = WidgetCount(*MainWidget());
  figures.controlsBefore = MainControlCount();
  figures.residentBeforeKib = ReadProcessMemory().residentKib;
  QElapsedTimer clock;
  clock.start();
  for (int i = 1; i <= questions; ++i) {
    TypeMainAnswer(true);
    CheckAnswer();
    Flush();
    if (i == questions / 10) figures.residentTenthKib = ReadProcessMemory().residentKib;
  }
  figures.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  SeedRandom(kCountingSeed);
  RebuildMain();
  Flush();
  figures.widgetsAfter = WidgetCount(*MainWidget());
  figures.controlsAfter = MainControlCount();
  figures.residentAfterKib = ReadProcessMemory().residentKib;
  return figures;
}

// This matches RunMainQuestions, except that the floor window has no control list to count.
LongRunFigures RunFloorQuestions(FloorWindow& floor, int questions) {
  SeedRandom(kCountingSeed);
  RebuildFloor(floor);
  Flush();
  LongRunFigures figures;
  figures.questions = questions;
  figures.widgetsBefore = floor.WidgetCount();
  figures.residentBeforeKib = ReadProcessMemory().residentKib;
  QElapsedTimer clock;
  clock.start();
  for (int i = 1; i <= questions; ++i) {
    TypeFloorAnswer(floor, true);
    AnswerFloor(floor);
    Flush();
    if (i == questions / 10) figures.residentTenthKib = ReadProcessMemory().residentKib;
  }
  figures.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  SeedRandom(kCountingSeed);
  RebuildFloor(floor);
  Flush();
  figures.widgetsAfter = floor.WidgetCount();
  figures.residentAfterKib = ReadProcessMemory().residentKib;
  return figures;
}
