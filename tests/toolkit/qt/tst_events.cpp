// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"
#include "test_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>

class EventsTest : public TestFormCase {
  Q_OBJECT

 private slots:
  // The key is still on its way to the box when the handler destroys it.
  void aControlMayDestroyItselfFromItsOwnHandler() {
    // Key 5 arrives as code 53. The reference is invalid as soon as the handler returns, but the
    // widget itself is deleted later, hence the QTRY.
    seen.destroyOnKey = true;
    const QPointer<QWidget> box = Control(kBox);
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(seen.keys, std::vector<int>{53});
    QVERIFY_THROWS_EXCEPTION(FatalError, GetNumber(R(kBox), Property::kLeft));
    QTRY_VERIFY(box.isNull());
  }

  // The codes do not follow Qt's: Return and keypad Enter are both 13, keypad 7 is 103 where plain
  // 7 is 55, minus is 189, 'A' is 65 and Backspace is 8.
  void keyPressedComesFirstWithVirtualKeyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("digit 7") << int(Qt::Key_7) << 0 << 55;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189;
    QTest::newRow("letter a") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
  }
  void keyPressedComesFirstWithVirtualKeyCodes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    // The box is emptied first, so an empty caption at key time shows the handler runs before the
    // key reaches the box.
    SetText(R(kBox), Property::kCaption, "");
    QTest::keyClick(Control(kBox), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(seen.keys, std::vector<int>{code});
    QCOMPARE(seen.boxTextAtKey, std::vector<std::string>{""});
  }

  void typedKeyReachesTheBoxAfterTheHandler() {
    SetText(R(kBox), Property::kCaption, "");
    QTest::keyClick(Control(kBox), Qt::Key_7);
    QCOMPARE(seen.boxTextAtKey, std::vector<std::string>{""});
    QCOMPARE(GetText(R(kBox), Property::kCaption), "7");
  }

  // Enter on the box neither clicks the go button nor moves the focus.
  void enterNeitherClicksNorMovesTheFocus() {
    QTest::keyClick(Control(kBox), Qt::Key_Return);
    QCOMPARE(seen.clicked, 0);
    QCOMPARE(QApplication::focusWidget(), Control(kBox));
  }

  // Tab goes box, go, range and back to box, passing over the labels, the group and the pictures.
  void tabMovesAmongTabStopsOnly() {
    QWidget* box = Control(kBox);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(kGo));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(kCombo));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
  }

  // Escape closes the window only with no modifier held.
  void escapeClosesUnlessModified_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("plain") << 0 << true;
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt") << int(Qt::AltModifier) << false;
  }
  void escapeClosesUnlessModified() {
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QTest::keyClick(Control(kBox), Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(seen.keys.back(), 27);  // the box's handler sees it first
    QCOMPARE(IsWindowLoaded(kWindow), !closes);
    QCOMPARE(seen.willBeDestroyed, closes ? 1 : 0);
  }

  // go has no handlers, yet Escape still closes the window. The window widget is deleted only
  // after the event loop turns once.
  void escapeClosesFromAControlWithoutHandlers() {
    const QPointer<QWidget> window = Window();
    Control(kGo)->setFocus();
    QTest::keyClick(Control(kGo), Qt::Key_Escape);
    QVERIFY(!IsWindowLoaded(kWindow));
    QCOMPARE(seen.willBeDestroyed, 1);
    QTest::qWait(0);
    QVERIFY(window.isNull());
  }

  // Closing the window raises WillBeDestroyed exactly once, and later access to the window raises
  // FatalError.
  void closeButtonRaisesWillBeDestroyedOnce() {
    Window()->close();
    QVERIFY(!IsWindowLoaded(kWindow));
    QCOMPARE(seen.willBeDestroyed, 1);
    QVERIFY_THROWS_EXCEPTION(FatalError, GetNumber(kSelf, Property::kVisible));
  }

  // A right press is not counted. Down on the focused combo selects the second item, raising
  // ListItemSelected once, with value 6.
  void userEventsReachTheirHandlers() {
    SystemClick(kGo);
    QCOMPARE(seen.clicked, 1);
    QTest::mousePress(Control(kTemplateB), Qt::LeftButton);
    QTest::mouseRelease(Control(kTemplateB), Qt::LeftButton);
    QCOMPARE(seen.pressed, 1);
    QTest::mousePress(Control(kTemplateB), Qt::RightButton);
    QCOMPARE(seen.pressed, 1);
    Control(kCombo)->setFocus();
    QTest::keyClick(Control(kCombo), Qt::Key_Down);
    QCOMPARE(seen.selected, 1);
    QCOMPARE(GetNumber(R(kCombo), Property::kSelection), 1.0);
    QCOMPARE(ComboItemValue(R(kCombo), 1), 6);
  }

  // With the list open over the window whose answer box has the focus. Where
  // the window system hands keys to that window (Wayland), the list closes
  // itself while the key is checked for shortcuts, and the press itself then
  // goes to the box: it must neither judge nor close the window. Where the
  // press reaches the list (X11), nothing of it is left for the window.
  void keysOfAnOpenListStayInTheList_data() {
    QTest::addColumn<bool>("pressToTheWindow");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("down");
    QTest::addColumn<double>("selection");
    QTest::addColumn<int>("selected");
    QTest::newRow("Escape, press to the window")
        << true << int(Qt::Key_Escape) << false << 0.0 << 0;
    QTest::newRow("Down, Return, press to the window")
        << true << int(Qt::Key_Return) << true << 1.0 << 1;
    QTest::newRow("Escape, press to the list") << false << int(Qt::Key_Escape) << false << 0.0 << 0;
    QTest::newRow("Down, Return, press to the list")
        << false << int(Qt::Key_Return) << true << 1.0 << 1;
  }
  void keysOfAnOpenListStayInTheList() {
    QFETCH(bool, pressToTheWindow);
    QFETCH(int, key);
    QFETCH(bool, down);
    QFETCH(double, selection);
    QFETCH(int, selected);
    auto* combo = Control<QComboBox>(kCombo);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    // Down moves the list to the second item before the closing key is sent.
    if (down) QTest::keyClick(combo->view(), Qt::Key_Down);
    // Sends the key either through the window's QWindow or straight to the list view.
    if (pressToTheWindow)
      QTest::keyClick(Window()->windowHandle(), Qt::Key(key));
    else
      QTest::keyClick(combo->view(), Qt::Key(key));
    // The list is closed and the window alive, and the box's handler saw nothing. The selection
    // changes, and selected rises, only after Down followed by Return.
    QVERIFY(!combo->view()->isVisible());
    QVERIFY(IsWindowLoaded(kWindow));
    QCOMPARE(seen.keys, std::vector<int>{});
    QCOMPARE(GetNumber(R(kCombo), Property::kSelection), selection);
    QCOMPARE(seen.selected, selected);

    // The list's key is spent: the box's next Return and Escape are the window's.
    Control(kBox)->setFocus();
    QTest::keyClick(Control(kBox), Qt::Key_Return);
    QTest::keyClick(Control(kBox), Qt::Key_Escape);
    // Both keys now reach the box's handler, and the Escape closes the window.
    QCOMPARE(seen.keys, (std::vector<int>{13, 27}));
    QVERIFY(!IsWindowLoaded(kWindow));
  }

  // A double click counts as two presses: the first press and the double-click press.
  void everyPressOfADoubleClickCounts() {
    SystemClick(kTemplateB, true);
    QCOMPARE(seen.pressed, 2);
  }

  void pressOnAddressOpensItOncePerPress() {
    SetNumber(R(kLink), Property::kVisible, 1);
    QTest::mouseClick(Control(kLink), Qt::LeftButton);
    QCOMPARE(OpenedAddresses(), std::vector<std::string>{"example.org"});
    // The 1000 ms delay keeps this click from joining the first as a double click. Each press
    // opens the address again.
    QTest::mouseClick(Control(kLink), Qt::LeftButton, {}, QPoint(5, 5), 1000);
    QCOMPARE(OpenedAddresses().size(), 2u);
  }
};

TAVRIN_TEST_MAIN(EventsTest)
#include "tst_events.moc"
