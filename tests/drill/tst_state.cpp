// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/state.h"
#include "support/fatal_error.h"

#include <QTest>

// Registering RuntimeErrorCode lets it be a QTest data column.
Q_DECLARE_METATYPE(RuntimeErrorCode)

class TestState : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void slotsStartZeroed();
  void slotIndexOutside_data();
  void slotIndexOutside();
  void releasedSlotsAreGone();
};

void TestState::initTestCase() {
  // Installed once, before any test; the tests below expect range errors from Slot to arrive as
  // FatalError exceptions.
  InstallFatalErrorHook();
}

void TestState::slotsStartZeroed() {
  // Each test allocates afresh, since a previous test may have released the slots.
  AllocateCopySlots();
  // Every slot from 1 through kCopySlots starts as a default ControlRef in both arrays.
  for (std::int32_t i = 1; i <= kCopySlots; ++i) {
    QCOMPARE(Slot(drillState.firstCopies, i), ControlRef{});
    QCOMPARE(Slot(drillState.secondCopies, i), ControlRef{});
  }
}

void TestState::slotIndexOutside_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<RuntimeErrorCode>("code");
  QTest::addColumn<QString>("message");
  // Indexes of 0 or below give kIndexBelow; 20, one past the last accepted index, gives
  // kIndexAbove.
  QTest::newRow("zero") << 0 << RuntimeErrorCode::kIndexBelow << "数组成员引用下标必须大于等于1";
  QTest::newRow("negative") << -5 << RuntimeErrorCode::kIndexBelow
                            << "数组成员引用下标必须大于等于1";
  QTest::newRow("one past the end")
      << 20 << RuntimeErrorCode::kIndexAbove << "数组成员引用下标超出定义范围";
}

void TestState::slotIndexOutside() {
  QFETCH(int, index);
  QFETCH(RuntimeErrorCode, code);
  QFETCH(QString, message);
  AllocateCopySlots();
  try {
    Slot(drillState.secondCopies, index);
    QFAIL("an index outside 1..19 was accepted");
  } catch (const FatalError& error) {
    QCOMPARE(error.code, code);
    const QString text = QString::fromUtf8(error.what());
    // The message must start with the runtime-error prefix and end with the error-information
    // label followed by the row's message.
    QVERIFY2(text.startsWith("运行时出错!"), qPrintable(text));
    QVERIFY2(text.endsWith("错误信息：" + message), qPrintable(text));
  }
}

void TestState::releasedSlotsAreGone() {
  AllocateCopySlots();
  // After release the arrays are empty, so even index 1 must throw.
  ReleaseCopySlots();
  QVERIFY(drillState.firstCopies.empty());
  QVERIFY_THROWS_EXCEPTION(FatalError, Slot(drillState.firstCopies, 1));
}

// The state tests create no widgets, so they run without a QApplication.
QTEST_APPLESS_MAIN(TestState)
#include "tst_state.moc"
