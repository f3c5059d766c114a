// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"
#include "test_form.h"

#include <QApplication>
#include <QTimer>

namespace {

// A child listed before its group box.
constexpr PlaceRow kBrokenPlaces[] = {
    {31, "child", ControlKind::kLabel, 32, 0, 0, 10, 10, 1, true, false},
    {32, "group", ControlKind::kGroupBox, 0, 0, 0, 50, 50, 2, true, false},
};
// The window row takes kDialog's id with no looks, pictures, items or events, so the only fault is
// the child listed before its group box, and the check after the failed load can ask for that id.
constexpr Form kBrokenForm{
    {kDialog, "window8", "broken", 100, 100, kFace, false}, kBrokenPlaces, {}, {}, {}, {}};

}  // namespace

class FormLoadingTest : public TestFormCase {
  Q_OBJECT

 private slots:
  // The log shows Created ran after every control existed with its designed caption but before the
  // window was shown: the window's own Visible read 0 then, and the window is visible now.
  void loadRaisesCreatedBetweenControlsAndShow() {
    QCOMPARE(seen.created, 1);
    QCOMPARE(seen.visibleWhenCreated, 0.0);
    QCOMPARE(seen.linkVisibleWhenCreated, 0.0);
    QCOMPARE(seen.coverCaptionWhenCreated, " ？");
    QVERIFY(Window()->isVisible());
    QCOMPARE(Window()->objectName(), "window7");
    QCOMPARE(Window()->size(), QSize(330, 280));
    QVERIFY(!Control(kLink)->isVisible());
    QCOMPARE(QApplication::focusWidget(), Control(kBox));
    QCOMPARE(GetText(kSelf, Property::kCaption), "stored");
  }

  void groupBoxChildrenArePlacedInsideIt() {
    QCOMPARE(Control(kGo)->parentWidget(), Control(kGroup));
    QCOMPARE(Control(kGo)->geometry(), QRect(10, 30, 60, 30));
    // Left reads back relative to the group box, the same 10 given in the place row, not a window
    // coordinate.
    QCOMPARE(GetNumber(R(kGo), Property::kLeft), 10.0);
  }

  void controlsAreStackedByZ() {
    // The window's direct children must come in this order, backdrop first and cover last; the
    // group's children are compared as a list of their own.
    const QList<QWidget*> expected{Control(kBackdrop),  Control(kLink),  Control(kTemplateA),
                                   Control(kTemplateB), Control(kGroup), Control(kBox),
                                   Control(kCover)};
    QCOMPARE(Stacking(Window()), expected);
    const QList<QWidget*> inGroup{Control(kCombo), Control(kCount), Control(kGo)};
    QCOMPARE(Stacking(Control(kGroup)), inGroup);
  }

  void controlsCarryTheirFormNames() {
    QCOMPARE(Control(kCover)->objectName(), "cover");
    QCOMPARE(Control(kGo)->objectName(), "go");
    // One control per place row: the count must equal the number of rows, with nothing left out or
    // added.
    QCOMPARE(ControlCount(kWindow), static_cast<int>(kForm.places.size()));
  }

  // Destroying kSelf first leaves no window loaded, and the broken form's load must then throw
  // with the startup-window code and a text ending in that message; the test fails if the load
  // returns.
  void brokenStartupFormIsFatal() {
    DestroyControl(kSelf);
    try {
      LoadWindow(kBrokenForm);
      QFAIL("no runtime error");
    } catch (const FatalError& fatal) {
      QCOMPARE(fatal.code, RuntimeErrorCode::kStartupWindow);
      QVERIFY(std::string_view(fatal.what()).ends_with("载入启动窗口失败"));
    }
    // A failed load must not leave a window registered under that id.
    QVERIFY(!IsWindowLoaded(kDialog));
  }

  // The timer fires 50 ms into the modal load, while LoadWindowModal is still blocked, records
  // both windows' Disabled state, tries a click on the main window's button, and closes the dialog
  // with Escape so the modal call can return.
  void modalLoadReturnsAfterCloseAndBlocksOthers() {
    double disabledDuring = -1;
    double dialogDisabled = -1;
    QTimer::singleShot(50, [&] {
      disabledDuring = GetNumber(kSelf, Property::kDisabled);
      dialogDisabled = GetNumber(kDialogSelf, Property::kDisabled);
      SystemClick(kGo);
      QTest::keyClick(Widget(kDialogSelf), Qt::Key_Escape);
    });
    LoadWindowModal(kDialogForm);
    QVERIFY(!IsWindowLoaded(kDialog));
    QCOMPARE(disabledDuring, 1.0);
    QCOMPARE(dialogDisabled, 0.0);
    // The click never reached its handler, because the main window was disabled while the dialog
    // was up.
    QCOMPARE(seen.clicked, 0);
    // Closing the dialog enables the main window and its button again.
    QCOMPARE(GetNumber(kSelf, Property::kDisabled), 0.0);
    QVERIFY(Control(kGo)->isEnabled());
  }
};

TAVRIN_TEST_MAIN(FormLoadingTest)
#include "tst_form_loading.moc"
