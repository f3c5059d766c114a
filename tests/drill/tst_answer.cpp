// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/maker.h"
#include "assets/pictures.h"
#include "drill/rules.h"
#include "drill/state.h"
#include "support/fast_wait.h"
#include "support/main_window.h"
#include "support/shell_recorder.h"
#include "support/test_main.h"
#include "support/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

class TestAnswer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpLikeTheProgram(); }
  // The one-second mark passes at once unless a test asks for the real wait.
  void init() {
    InstallFastWait();
    QVERIFY(LoadMainWindow());
  }
  void cleanup() {
    QVERIFY(CloseMainWindow());
    RestoreRealWait();
  }

  void enterOnEmptyBoxCountsAnError();
  void rightAnswerShowsTheMarkForASecondThenTheNextQuestion();
  void braceQuestionWantsTheHiddenGroup();
  void judgeButtonReadsTheNormalisedText();
  void counters_data();
  void counters();
  void secondJudgementDuringTheMarkIsIgnored_data();
  void secondJudgementDuringTheMarkIsIgnored();
  void resetDuringTheMark();
  void changeOfFruitDuringTheMark();
  void pastedText_data();
  void pastedText();
  void aboutDuringTheMarkKeepsItShowing();
  void closingDuringTheMarkEndsCleanly();
};

namespace {

QImage Decoded(std::string_view bytes) {
  return QImage::fromData(
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QWidget* Box() {
  return Widget(kAnswerBox);
}
QString Caption(ControlRef ref) {
  return QString::fromStdString(GetText(ref, Property::kCaption));
}
QImage Mark() {
  return PictureOf(kMark);
}

void Type(const QString& text) {
  QTest::keyClicks(Box(), text);
}
// Returns once the mark has gone again.
void PressEnter() {
  QTest::keyClick(Box(), Qt::Key_Return);
}
void Click(MainControl button) {
  QTest::mouseClick(Widget(Ref(button)), Qt::LeftButton);
}

// Runs `check` while the mark of the next judgement is showing: inside the
// fast wait, or a while into the real one.
void DuringTheMark(std::function<void()> check) {
  DuringNextWait(std::move(check));
}
void DuringTheRealMark(std::function<void()> check) {
  QTimer::singleShot(300, std::move(check));
}

struct Question {
  int mode, a, b;
  ControlRef firstCopy;
  bool operator==(const Question&) const = default;
};
Question Current() {
  return {drillState.questionMode, drillState.firstCount, drillState.secondCount,
          Slot(drillState.firstCopies, 1)};
}

}  // namespace

void TestAnswer::enterOnEmptyBoxCountsAnError() {
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  const Question before = Current();
  QImage shown;
  QString spoken;
  DuringTheMark([&] {
    shown = Mark();
    spoken = Widget(kMark)->accessibleName();
  });
  PressEnter();
  QCOMPARE(shown, Decoded(MarkWrong()));
  QVERIFY(spoken.startsWith("错"));
  QCOMPARE(Widget(kMark)->accessibleName(), "");
  QVERIFY(Mark().isNull());
  QCOMPARE(Caption(kErrorLabel), "1");
  QCOMPARE(Caption(kSolvedLabel), "0");
  QVERIFY(Current() == before);
  QCOMPARE(Caption(kAnswerBox), "");
  QCOMPARE(QApplication::focusWidget(), Box());
}

void TestAnswer::rightAnswerShowsTheMarkForASecondThenTheNextQuestion() {
  RestoreRealWait();
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  const Question before = Current();
  Type("5");
  QImage shown;
  QString boxDuringMark;
  DuringTheRealMark([&] {
    shown = Mark();
    boxDuringMark = Caption(kAnswerBox);
  });
  QElapsedTimer clock;
  clock.start();
  PressEnter();
  QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(shown, Decoded(MarkRight()));
  QCOMPARE(boxDuringMark, "5");
  QVERIFY(Mark().isNull());
  QCOMPARE(Caption(kSolvedLabel), "1");
  QCOMPARE(Caption(kErrorLabel), "0");
  QVERIFY(!(Current() == before));  // fresh copies at least
  QCOMPARE(Caption(kAnswerBox), "");
  QCOMPARE(QApplication::focusWidget(), Box());
}

void TestAnswer::braceQuestionWantsTheHiddenGroup() {
  QVERIFY(ShowQuestion(10, 1, 3, 4));
  Type("7");
  PressEnter();
  QCOMPARE(Caption(kErrorLabel), "1");
  QCOMPARE(Caption(kSolvedLabel), "0");
  Type("3");
  PressEnter();
  QCOMPARE(Caption(kSolvedLabel), "1");
  QCOMPARE(Caption(kErrorLabel), "1");
}

void TestAnswer::judgeButtonReadsTheNormalisedText() {
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  Type("05");
  QString judged;
  DuringTheMark([&] { judged = Caption(kAnswerBox); });
  Click(MainControl::按钮_判断);
  QCOMPARE(judged, "5");
  QCOMPARE(Caption(kSolvedLabel), "1");
  QCOMPARE(QApplication::focusWidget(), Box());
}

// Steps: r right answer, w wrong answer, f change fruit, z reset. After each
// step the two counter captions are compared.
void TestAnswer::counters_data() {
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QStringList>("solved");
  QTest::addColumn<QStringList>("errors");

  QTest::newRow("three right, two fruit changes, one right")
      << "rrrffr" << QStringList{"1", "2", "3", "3", "3", "4"}
      << QStringList{"0", "0", "0", "0", "0", "0"};
  QTest::newRow("reset then wrong then right")
      << "rwzwr" << QStringList{"1", "1", "", "", "1"} << QStringList{"0", "1", "", "1", "1"};
  QTest::newRow("errors keep counting across right answers")
      << "wwrw" << QStringList{"0", "0", "1", "1"} << QStringList{"1", "2", "2", "3"};
}

void TestAnswer::counters() {
  QFETCH(QString, steps);
  QFETCH(QStringList, solved);
  QFETCH(QStringList, errors);
  SelectRange(20);
  for (int n = 0; n < steps.size(); ++n) {
    switch (steps[n].toLatin1()) {
      case 'r':
        Type(QString::number(ExpectedAnswer(drillState)));
        PressEnter();
        break;
      case 'w':
        Type(QString::number(ExpectedAnswer(drillState) + 1));
        PressEnter();
        break;
      case 'f':
        Click(MainControl::按钮2);
        break;
      case 'z':
        Click(MainControl::按钮_归零);
        break;
    }
    QCOMPARE(Caption(kSolvedLabel), solved[n]);
    QCOMPARE(Caption(kErrorLabel), errors[n]);
    QCOMPARE(QApplication::focusWidget(), Box());
  }
  QCOMPARE(drillState.fruitChangeCount, static_cast<int>(steps.count('f')));
  QVERIFY(steps.count('f') == 0 || (drillState.fruitKind >= 1 && drillState.fruitKind <= 4));
}

// The second judgement comes inside the wait; one row lets it arrive through
// the real second's event dispatch.
void TestAnswer::secondJudgementDuringTheMarkIsIgnored_data() {
  QTest::addColumn<bool>("right");
  QTest::addColumn<bool>("byButton");
  QTest::addColumn<bool>("realWait");
  QTest::newRow("wrong, Enter again") << false << false << false;
  QTest::newRow("wrong, judge button") << false << true << false;
  QTest::newRow("right, Enter again") << true << false << false;
  QTest::newRow("right, judge button") << true << true << false;
  QTest::newRow("right, judge button in the real second") << true << true << true;
}

void TestAnswer::secondJudgementDuringTheMarkIsIgnored() {
  QFETCH(bool, right);
  QFETCH(bool, byButton);
  QFETCH(bool, realWait);
  if (realWait) RestoreRealWait();
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  Type(right ? "5" : "4");
  int judgedAgain = 0;
  int nextQuestionsSeen = 0;
  const auto judgeAgain = [&] {
    const Question before = Current();
    if (byButton)
      Click(MainControl::按钮_判断);
    else
      PressEnter();
    ++judgedAgain;
    nextQuestionsSeen += Current() == before ? 0 : 1;
  };
  if (realWait) {
    DuringTheRealMark(judgeAgain);
  } else {
    DuringTheMark(judgeAgain);
  }
  PressEnter();
  QCOMPARE(judgedAgain, 1);
  QCOMPARE(nextQuestionsSeen, 0);
  QCOMPARE(Caption(kSolvedLabel), right ? "1" : "0");
  QCOMPARE(Caption(kErrorLabel), right ? "0" : "1");
  QCOMPARE(drillState.solvedCount, right ? 1 : 0);
}

void TestAnswer::resetDuringTheMark() {
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  Type("9");
  DuringTheMark([] { Click(MainControl::按钮_归零); });
  PressEnter();
  // The reset emptied the count; the wrong answer then counts from nothing.
  QCOMPARE(Caption(kErrorLabel), "1");
  QCOMPARE(Caption(kSolvedLabel), "");
}

void TestAnswer::changeOfFruitDuringTheMark() {
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  Type("5");
  DuringTheMark([] { Click(MainControl::按钮2); });
  PressEnter();
  QCOMPARE(drillState.fruitChangeCount, 1);
  QVERIFY(drillState.fruitKind >= 1 && drillState.fruitKind <= 4);
  QCOMPARE(Caption(kSolvedLabel), "1");
  // The question drawn after the wait already shows the new fruit.
  const std::string_view expected = drillState.questionMode == 0
                                        ? PictureSetA(drillState.fruitKind)
                                        : PictureSetB(drillState.fruitKind);
  QCOMPARE(PictureOf(Slot(drillState.secondCopies, 1)), Decoded(expected));
}

void TestAnswer::pastedText_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("inBox");
  QTest::addColumn<bool>("right");

  QTest::newRow("full-width digits") << "１２"
                                     << "１２" << true;
  QTest::newRow("forty-one digits")
      << "1234567890123456789012345678901234567890" + QString("1") << "12" << true;
  QTest::newRow("emoji") << "😀"
                         << "😀" << false;
  QTest::newRow("digit then emoji") << "1😀"
                                    << "1" << false;
  QTest::newRow("emoji then digits") << "😀12"
                                     << "😀" << false;
  QTest::newRow("ideographic space then digit") << "\u3000"
                                                   "9"
                                                << "\u3000"
                                                   "9"
                                                << false;
}

// A paste is only cut to the box's two characters; what is judged is read by
// the lenient answer rules.
void TestAnswer::pastedText() {
  QFETCH(QString, pasted);
  QFETCH(QString, inBox);
  QFETCH(bool, right);
  QVERIFY(ShowQuestion(20, 0, 5, 7));
  QApplication::clipboard()->setText(pasted);
  QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Widget<QLineEdit>(kAnswerBox)->text(), inBox);
  PressEnter();
  QCOMPARE(Caption(kSolvedLabel), right ? "1" : "0");
  QCOMPARE(Caption(kErrorLabel), right ? "0" : "1");
}

void TestAnswer::aboutDuringTheMarkKeepsItShowing() {
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  bool aboutWasOpen = false;
  QImage markWhileAboutOpen;
  // Fires inside the About window's own loop, the wait still unfinished beneath it; a local
  // timer, so that it cannot fire after this test if the window failed to hold its loop.
  QTimer inAboutsLoop;
  inAboutsLoop.setSingleShot(true);
  QObject::connect(&inAboutsLoop, &QTimer::timeout, [&] {
    aboutWasOpen = IsWindowLoaded(WindowId::kAbout);
    markWhileAboutOpen = Mark();
    QTest::keyClick(Widget(kAboutWindow), Qt::Key_Escape);
  });
  DuringTheMark([&] {
    inAboutsLoop.start(0);
    Click(MainControl::按钮1);
  });
  PressEnter();
  QVERIFY(aboutWasOpen);
  QCOMPARE(markWhileAboutOpen, Decoded(MarkWrong()));
  QVERIFY(!IsWindowLoaded(WindowId::kAbout));
  QVERIFY(Mark().isNull());
  QCOMPARE(Caption(kErrorLabel), "1");
  // Activation comes back to the main window asynchronously.
  QTRY_COMPARE(QApplication::focusWidget(), Box());
}

void TestAnswer::closingDuringTheMarkEndsCleanly() {
  QVERIFY(ShowQuestion(10, 0, 2, 3));
  Type("5");
  const std::size_t opensBefore = OpenedAddresses().size();
  DuringTheMark([] { Widget(kMainWindow)->close(); });
  // Only the press: the box is gone before a release could reach it. A handler that touched
  // the closed window would fail the test through the fatal hook.
  QTest::keyPress(Box(), Qt::Key_Return);
  QVERIFY(!IsWindowLoaded(WindowId::kMain));
  // Closing opens the maker's page once, unless the build leaves it out.
  QCOMPARE(OpenedAddresses().size(), opensBefore + (kOpensMakerPage ? 1 : 0));
  QCOMPARE(drillState.solvedCount, 0);
}

TAVRIN_TEST_MAIN(TestAnswer)
#include "tst_answer.moc"
