// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fatal_error.h"
#include "support/test_main.h"
#include "support/widgets.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace {

// A form of its own, id 9: a large-font integer box and a button whose click handler reads the
// box.
constexpr WindowId kWindow = static_cast<WindowId>(9);
constexpr std::int32_t kW = 9;
enum : std::int32_t { kBox = 41, kJudge };
constexpr ControlRef kBoxRef{kW, kBox};

// Holds the box's caption as the click handler saw it, which shows what the box held by the time
// the click arrived.
std::string textAtClick;
void OnJudge(const EventArgs&) {
  textAtClick = GetText(kBoxRef, Property::kCaption);
}

// Box and button both have the last place flag set. The box is 63 pixels high for a 56-pixel font.
constexpr PlaceRow kPlaces[] = {
    {kBox, "box", ControlKind::kIntegerEdit, 0, 10, 10, 72, 63, 1, true, true},
    {kJudge, "judge", ControlKind::kButton, 0, 100, 10, 80, 64, 2, true, true},
};
constexpr LookRow kLooks[] = {
    {kBox, "", {56, 400, false}, kBlack, kWhite, HAlign::kCenter, VAlign::kCenter, true},
    {kJudge, "判断", {35, 400, false}, kSystem, kSystem, HAlign::kCenter, VAlign::kCenter},
};
constexpr EventRow kEvents[] = {{kJudge, Event::kClicked, OnJudge}};
constexpr Form kForm{
    {kWindow, "window9", "box", 200, 90, kFace, false}, kPlaces, kLooks, {}, {}, kEvents};

QWidget* Window() {
  return Widget({kW, kW});
}
QLineEdit* Box() {
  return Widget<QLineEdit>(kBoxRef);
}

// Types like a keyboard, also characters QTest::keyClicks cannot send.
void Type(const QString& text) {
  for (const QChar c : text) {
    // ASCII characters use their upper-case code as the Qt key, since Qt::Key values match
    // upper-case ASCII. Anything else, such as the full-width digit '１', goes as Key_unknown with
    // the character only in the event text.
    const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, Box(), key, QString(c), Qt::NoModifier);
  }
}

void ClickJudge() {
  QWidget* judge = Widget({kW, kJudge});
  QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {},
                    judge->mapTo(Window(), judge->rect().center()));
}

}  // namespace

class AnswerBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFatalErrorHook(); }

  // Checking the focus here makes each typing test start with the box ready to take keys.
  void init() {
    textAtClick.clear();
    LoadWindow(kForm);
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    QCOMPARE(QApplication::focusWidget(), Box());
  }

  void cleanup() {
    if (IsWindowLoaded(kWindow)) DestroyControl({kW, kW});
    QTest::qWait(0);
  }

  // Only ASCII digits and the minus sign get in, at most two characters. '.', space, letters and
  // the full-width digit are dropped: "1a2" gives "12" and "123" stops at "12".
  void typingKeepsDigitsAndMinus_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter between digits") << "1a2"
                                           << "12";
    QTest::newRow("third character") << "123"
                                     << "12";
    QTest::newRow("minus") << "-5"
                           << "-5";
    QTest::newRow("full stop") << ".3"
                               << "3";
    QTest::newRow("space") << "4 "
                           << "4";
    QTest::newRow("full-width digit") << "１2"
                                      << "2";
    QTest::newRow("only letters") << "ab"
                                  << "";
  }
  void typingKeepsDigitsAndMinus() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Type(typed);
    QCOMPARE(Box()->text(), shown);
  }

  // Backspace and Delete pass the filter: "12" minus its last character is "1", and Delete at the
  // start then empties it.
  void editingKeysStillWork() {
    QTest::keyClicks(Box(), "12");
    QTest::keyClick(Box(), Qt::Key_Backspace);
    QCOMPARE(Box()->text(), "1");
    QTest::keyClick(Box(), Qt::Key_Home);
    QTest::keyClick(Box(), Qt::Key_Delete);
    QCOMPARE(Box()->text(), "");
  }

  // Pasting skips the character filter and only trims to two characters: "a1b2" becomes "a1".
  void pasteIsOnlyCutToLength() {
    QApplication::clipboard()->setText("a1b2");
    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Box()->text(), "a1");
  }

  // Leading zeros go ("07" gives "7"), a trailing minus goes ("5-" gives "5"), and anything
  // reading as zero or holding no number ("0", "00", "-", "-0", "a1") is emptied.
  void focusLossNormalisesBeforeTheClick_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("07") << "07"
                        << "7";
    QTest::newRow("5-") << "5-"
                        << "5";
    QTest::newRow("0") << "0"
                       << "";
    QTest::newRow("00") << "00"
                        << "";
    QTest::newRow("-") << "-"
                       << "";
    QTest::newRow("-0") << "-0"
                        << "";
    QTest::newRow("pasted letters") << "a1"
                                    << "";
    QTest::newRow("already normal") << "-9"
                                    << "-9";
  }
  void focusLossNormalisesBeforeTheClick() {
    QFETCH(QString, text);
    QFETCH(QString, afterwards);
    // Pasting is the way to put in text that typing would filter out; the comparison below proves
    // it landed unchanged.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Box()->text(), text);
    // The click takes the focus from the box. The handler already sees the normalised text, so
    // normalising happens before the click event reaches the button.
    ClickJudge();
    QCOMPARE(Box()->text(), afterwards);
    QCOMPARE(QString::fromStdString(textAtClick), afterwards);
  }

  // Enter does not normalise, unlike focus loss: "07" stays as typed and the focus stays on the
  // box.
  void enterKeepsTheTextAsTyped() {
    QTest::keyClicks(Box(), "07");
    QTest::keyClick(Box(), Qt::Key_Return);
    QCOMPARE(Box()->text(), "07");
    QCOMPARE(QApplication::focusWidget(), Box());
  }

  // Asks the box directly whether input methods are enabled; it must answer false.
  void inputMethodIsOff() {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(Box(), &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
  }
};

TAVRIN_TEST_MAIN(AnswerBoxTest)
#include "tst_answer_box.moc"
