// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"
#include "test_form.h"

#include <QPointer>

class ControlListTest : public TestFormCase {
  Q_OBJECT

 private slots:
  // The copy starts from the designed row, not the template's current state. The template's left
  // 200 and width 10 become 8 and 28 in the copy, the copy is hidden, and its tag is empty. It
  // shows red at (1,1) although the template's picture was cleared, and it is named "templateA#"
  // followed by its id.
  void copyStartsFromTheDesignedValues() {
    SetNumber(R(kTemplateA), Property::kLeft, 200);
    SetNumber(R(kTemplateA), Property::kWidth, 10);
    SetText(R(kTemplateA), Property::kTag, "4");
    SetPicture(R(kTemplateA), {});
    ControlRef copy;
    CopyControl(R(kTemplateA), copy);
    QCOMPARE(copy.window, kW);
    QCOMPARE(GetNumber(copy, Property::kLeft), 8.0);
    QCOMPARE(GetNumber(copy, Property::kWidth), 28.0);
    QCOMPARE(GetNumber(copy, Property::kVisible), 0.0);
    QCOMPARE(GetText(copy, Property::kTag), "");
    SetNumber(copy, Property::kVisible, 1);
    QCOMPARE(Widget(copy)->objectName(), QStringLiteral("templateA#%1").arg(copy.control));
    const QColor left = Widget(copy)->grab().toImage().pixelColor(1, 1);
    QVERIFY2(left.red() > 200, qPrintable(left.name()));
  }

  // Two copies of templateA and one of templateB. Listed bottom first, the stack runs link, first
  // copy, second copy, templateA.
  void copiesAreStackedDirectlyBehindTheirOriginal() {
    ControlRef first;
    ControlRef second;
    ControlRef ofB;
    CopyControl(R(kTemplateA), first);
    CopyControl(R(kTemplateA), second);
    CopyControl(R(kTemplateB), ofB);
    const QList<QWidget*> stack = Stacking(Window());
    const auto at = [&stack](std::int32_t id) { return stack.indexOf(Control(id)); };
    // Each later copy lies above the earlier ones and below its original.
    QVERIFY(at(kTemplateA) >= 3);
    QCOMPARE(stack.at(at(kTemplateA) - 1), Widget(second));
    QCOMPARE(stack.at(at(kTemplateA) - 2), Widget(first));
    QCOMPARE(stack.at(at(kTemplateB) - 1), Widget(ofB));
    // The at(kTemplateA) >= 3 check keeps the three negative offsets inside the list.
    QCOMPARE(stack.at(at(kTemplateA) - 3), Control(kLink));
  }

  // The lookup order is cover, copies of A, backdrop. A tag reads as its leading integer: "12abc"
  // is 12, and empty or "x" is 0. In the last two rows the cover reads 0 and is found first.
  void tagLookupWalksTheListInOrder_data() {
    QTest::addColumn<QStringList>("tags");  // cover, first copy of A, second copy of A, backdrop
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("found");  // index into the same four
    QTest::newRow("copies before their original's followers")
        << QStringList{"", "5", "5", "5"} << 5 << 1;
    QTest::newRow("earlier designed control first") << QStringList{"5", "5", "5", ""} << 5 << 0;
    QTest::newRow("later copy when the first differs") << QStringList{"", "4", "5", ""} << 5 << 2;
    QTest::newRow("leading integer of a tag") << QStringList{"", "", "12abc", ""} << 12 << 2;
    QTest::newRow("negative tag") << QStringList{"", "-4", "", ""} << -4 << 1;
    QTest::newRow("empty tag reads 0") << QStringList{"", "2", "3", "4"} << 0 << 0;
    QTest::newRow("text reads 0") << QStringList{"x", "2", "3", "4"} << 0 << 0;
  }
  void tagLookupWalksTheListInOrder() {
    QFETCH(QStringList, tags);
    QFETCH(int, asked);
    QFETCH(int, found);
    // The two middle entries are filled in by CopyControl.
    ControlRef refs[4] = {R(kCover), {}, {}, R(kBackdrop)};
    CopyControl(R(kTemplateA), refs[1]);
    CopyControl(R(kTemplateA), refs[2]);
    for (int i = 0; i < 4; ++i) SetText(refs[i], Property::kTag, tags[i].toStdString());
    QCOMPARE(FindByTag(kWindow, asked), refs[found]);
  }

  // The copy of B is found before the copy of A, though A was copied first. Once both are gone, no
  // control has tag 1 and the lookup raises FatalError.
  void secondGroupCopiesAreFoundFirst() {
    ControlRef ofA;
    ControlRef ofB;
    CopyControl(R(kTemplateA), ofA);
    CopyControl(R(kTemplateB), ofB);
    SetText(ofA, Property::kTag, "1");
    SetText(ofB, Property::kTag, "1");
    QCOMPARE(FindByTag(kWindow, 1), ofB);
    DestroyControl(ofB);
    QCOMPARE(FindByTag(kWindow, 1), ofA);
    DestroyControl(ofA);
    QVERIFY_THROWS_EXCEPTION(FatalError, FindByTag(kWindow, 1));
  }

  // The copy counts toward ControlCount, and destroying it drops both the count and the window's
  // child list at once, with no deferred deletion. The next copy gets a larger id than the
  // destroyed one, and the old reference then raises FatalError.
  void destroyRemovesAtOnceAndIdsAreNeverReused() {
    const int designed = ControlCount(kWindow);
    ControlRef first;
    CopyControl(R(kTemplateA), first);
    QVERIFY(first.control >= kFirstCopyId);
    QCOMPARE(ControlCount(kWindow), designed + 1);
    const qsizetype before = Stacking(Window()).size();
    DestroyControl(first);
    QCOMPARE(Stacking(Window()).size(), before - 1);
    QCOMPARE(ControlCount(kWindow), designed);
    ControlRef second;
    CopyControl(R(kTemplateA), second);
    QVERIFY(second.control > first.control);
    QVERIFY_THROWS_EXCEPTION(FatalError, GetNumber(first, Property::kLeft));
  }

  // The QPointer is already null after the call, so the group's children are deleted together with
  // it, not later.
  void destroyingAGroupBoxTakesItsChildren() {
    const QPointer<QWidget> go = Control(kGo);
    DestroyControl(R(kGroup));
    QVERIFY(go.isNull());
    QVERIFY_THROWS_EXCEPTION(FatalError, GetNumber(R(kGo), Property::kLeft));
  }
};

TAVRIN_TEST_MAIN(ControlListTest)
#include "tst_control_list.moc"
