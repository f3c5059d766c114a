// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/random.h"
#include "drill/rules.h"
#include "drill/state.h"
#include "support/fatal_error.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// These tests cover the generator, the drawing of a question and the judging of an answer. They
// run without windows.
class TestRules : public QObject {
  Q_OBJECT

 private slots:
  // The hook turns a fatal runtime error into the FatalError that randomEmptyRangeIsFatal catches.
  void initTestCase() { InstallFatalErrorHook(); }
  void generatorSequence_data();
  void generatorSequence();
  void randomSingleValueDrawsNothing();
  void randomOverTheWholeIntegerRange();
  void randomEmptyRangeIsFatal_data();
  void randomEmptyRangeIsFatal();
  void drawStaysInRange_data();
  void drawStaysInRange();
  void drawReachesTheCornersOfRange20();
  void drawIsRoughlyUniform();
  void expectedAnswerAndJudgement_data();
  void expectedAnswerAndJudgement();
};

// Values worked out by hand from state = state * 214013 + 2531011 (mod 2^32),
// r = bits 16..30.
void TestRules::generatorSequence_data() {
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<QList<int>>("expected");

  // Worked example for seed 1: 1 * 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41, the first
  // value.
  QTest::newRow("seed 1") << quint32(1) << QList<int>{41, 18467, 6334, 26500, 19169, 15724, 11478};
  QTest::newRow("seed 12345") << quint32(12345) << QList<int>{7584, 19164, 25795, 22125, 5828};
}

void TestRules::generatorSequence() {
  QFETCH(quint32, seed);
  QFETCH(QList<int>, expected);
  SeedRandom(seed);
  // The range 0..32767 holds exactly the 32768 values of r, so each call returns r itself.
  for (int value : expected) QCOMPARE(Random(0, 32767), value);
  // A small range takes r modulo its size.
  SeedRandom(seed);
  // For example, 41 % 4 = 1 gives 2.
  for (int value : expected) QCOMPARE(Random(1, 4), 1 + value % 4);
}

void TestRules::randomSingleValueDrawsNothing() {
  SeedRandom(1);
  // A range of one value takes nothing from the generator, so the next draw is still the first
  // value of seed 1.
  QCOMPARE(Random(7, 7), 7);
  QCOMPARE(Random(0, 32767), 41);
}

void TestRules::randomOverTheWholeIntegerRange() {
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  SeedRandom(1);
  // Even when the span does not fit in 32 bits, the result is lo + r with r unreduced: 41 above
  // the lowest int, then 18467 above -1.
  QCOMPARE(Random(kLowest, kHighest), kLowest + 41);
  QCOMPARE(Random(-1, kHighest), -1 + 18467);
}

void TestRules::randomEmptyRangeIsFatal_data() {
  QTest::addColumn<int>("lo");
  QTest::addColumn<int>("hi");
  // Each reversed range must raise the fatal error with code kNone and the range message, and must
  // return nothing.
  QTest::newRow("high one below low") << 5 << 4;
  QTest::newRow("high far below low") << 5 << -3;
  QTest::newRow("whole range reversed")
      << std::numeric_limits<int>::max() << std::numeric_limits<int>::min();
}

void TestRules::randomEmptyRangeIsFatal() {
  QFETCH(int, lo);
  QFETCH(int, hi);
  SeedRandom(1);
  try {
    Random(lo, hi);
    QFAIL("an empty range was drawn from");
  } catch (const FatalError& error) {
    QCOMPARE(error.code, RuntimeErrorCode::kNone);
    QCOMPARE(std::string(error.what()), RuntimeErrorText(RuntimeErrorCode::kNone, "无效的范围"));
  }
}

void TestRules::drawStaysInRange_data() {
  QTest::addColumn<int>("rangeMax");
  for (int m = 5; m <= 20; ++m) QTest::addRow("range %d", m) << m;
}

void TestRules::drawStaysInRange() {
  QFETCH(int, rangeMax);
  // The seeds include both ends of the 32-bit range.
  for (quint32 seed : {0u, 1u, 99u, 4242u, 0xFFFFFFFFu}) {
    SeedRandom(seed);
    DrillState state;
    state.rangeMax = rangeMax;
    for (int n = 0; n < 2000; ++n) {
      Draw(state);
      QVERIFY(state.questionMode == 0 || state.questionMode == 1);
      // These checks are the drawing rule: a lies in 1..m-1 and b in 1..m-a, so a + b never
      // exceeds m and neither group is empty.
      QVERIFY2(state.firstCount >= 1 && state.firstCount <= rangeMax - 1, "first group");
      QVERIFY2(state.secondCount >= 1 && state.secondCount <= rangeMax - state.firstCount,
               "second group");
      QVERIFY(state.firstCount <= 19 && state.secondCount <= 19);
    }
  }
}

void TestRules::drawReachesTheCornersOfRange20() {
  SeedRandom(7);
  DrillState state;
  state.rangeMax = 20;
  bool sawFirst19 = false, sawSecond19 = false, sawTotal20 = false, sawTotal2 = false;
  // Many draws are used because the corners are rare; there are 190 pairs with a + b ≤ 20.
  for (int n = 0; n < 200000; ++n) {
    Draw(state);
    if (state.firstCount == 19) {
      // At range 20 a group of 19 forces the other to be 1, since b ≤ 20 - a.
      QCOMPARE(state.secondCount, 1);
      sawFirst19 = true;
    }
    if (state.secondCount == 19) {
      QCOMPARE(state.firstCount, 1);
      sawSecond19 = true;
    }
    sawTotal20 |= state.firstCount + state.secondCount == 20;
    sawTotal2 |= state.firstCount + state.secondCount == 2;
  }
  QVERIFY(sawFirst19);
  QVERIFY(sawSecond19);
  QVERIFY(sawTotal20);
  QVERIFY(sawTotal2);
}

void TestRules::drawIsRoughlyUniform() {
  SeedRandom(2024);
  DrillState state;
  state.rangeMax = 5;
  constexpr int kDraws = 40000;
  // Index 0 is unused; at range 5, a runs from 1 to 4.
  std::array<int, 5> firstCounts{};
  int braceQuestions = 0;
  for (int n = 0; n < kDraws; ++n) {
    Draw(state);
    ++firstCounts[static_cast<std::size_t>(state.firstCount)];
    // questionMode is 0 or 1, so the sum counts the brace questions.
    braceQuestions += state.questionMode;
  }
  // The tolerance is 800 draws around the expected 20000 brace questions, and around 10000 for
  // each value of a.
  QVERIFY(std::abs(braceQuestions - kDraws / 2) < kDraws / 50);
  for (int a = 1; a <= 4; ++a)
    QVERIFY2(std::abs(firstCounts[static_cast<std::size_t>(a)] - kDraws / 4) < kDraws / 50,
             qPrintable(QString("a = %1 drawn %2 times").arg(a).arg(firstCounts[a])));
}

void TestRules::expectedAnswerAndJudgement_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("b");
  QTest::addColumn<int>("expected");
  QTest::addColumn<QByteArray>("answer");
  QTest::addColumn<bool>("right");

  // A sum question (mode 0) expects a + b; a brace question (mode 1) expects the hidden group a.
  // Judge reads the typed text with the lenient conversion, so full-width digits, a decimal tail
  // or trailing letters still count.
  QTest::newRow("sum right") << 0 << 3 << 4 << 7 << QByteArray("7") << true;
  QTest::newRow("sum wrong") << 0 << 3 << 4 << 7 << QByteArray("6") << false;
  QTest::newRow("sum typed as a") << 0 << 3 << 4 << 7 << QByteArray("3") << false;
  QTest::newRow("sum empty") << 0 << 1 << 1 << 2 << QByteArray("") << false;
  QTest::newRow("sum full-width") << 0 << 5 << 7 << 12 << QByteArray("１２") << true;
  QTest::newRow("sum with decimals") << 0 << 5 << 7 << 12 << QByteArray("12.0") << true;
  QTest::newRow("sum with letters") << 0 << 5 << 7 << 12 << QByteArray("12ab") << true;
  // "-7" reads as -7, so the sign is not dropped.
  QTest::newRow("sum negative") << 0 << 3 << 4 << 7 << QByteArray("-7") << false;
  QTest::newRow("brace right") << 1 << 3 << 4 << 3 << QByteArray("3") << true;
  QTest::newRow("brace rejects the total") << 1 << 3 << 4 << 3 << QByteArray("7") << false;
  QTest::newRow("brace rejects b") << 1 << 3 << 4 << 3 << QByteArray("4") << false;
  QTest::newRow("brace empty") << 1 << 1 << 1 << 1 << QByteArray("") << false;
  QTest::newRow("sum at the top of range 20") << 0 << 19 << 1 << 20 << QByteArray("20") << true;
  QTest::newRow("brace of 1 + 19") << 1 << 1 << 19 << 1 << QByteArray("1") << true;
  // 4294967299 is 2^32 + 3, which wraps to 3, the expected a.
  QTest::newRow("brace wrapped digits") << 1 << 3 << 4 << 3 << QByteArray("4294967299") << true;
}

void TestRules::expectedAnswerAndJudgement() {
  QFETCH(int, mode);
  QFETCH(int, a);
  QFETCH(int, b);
  QFETCH(int, expected);
  QFETCH(QByteArray, answer);
  QFETCH(bool, right);
  DrillState state;
  state.questionMode = mode;
  state.firstCount = a;
  state.secondCount = b;
  QCOMPARE(ExpectedAnswer(state), expected);
  QCOMPARE(Judge(state, std::string_view(answer.constData(), answer.size())), right);
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
