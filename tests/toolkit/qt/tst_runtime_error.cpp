// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"
#include "test_form.h"

#include <functional>

using Action = std::function<void()>;
// Registering the std::function type lets QTest carry each row's action as a data column.
Q_DECLARE_METATYPE(Action)

class RuntimeErrorTest : public TestFormCase {
  Q_OBJECT

 private slots:
  // Each row pairs an action that must fail with the code and message the thrown FatalError must
  // carry; rows with kNone are failures reported without an error code.
  void fatalPathsReportCodeAndMessage_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<RuntimeErrorCode>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("window not loaded") << Action([] {
      // The dialog window is not loaded in this fixture, so reading one of its controls fails with
      // window not loaded.
      GetNumber({kD, kNote}, Property::kLeft);
    }) << RuntimeErrorCode::kWindowNotLoaded
                                       << "窗口未载入";
    QTest::newRow("tag not found") << Action([] { FindByTag(kWindow, 99); })
                                   << RuntimeErrorCode::kTagNotFound << "未找到指定标记的组件";
    QTest::newRow("picture of a label")
        << Action([] { SetPicture(R(kCover), TestPicture()); }) << RuntimeErrorCode::kTypeMismatch
        << "数据或数组类型不匹配";
    QTest::newRow("unknown control") << Action([] {
      GetText({kW, 999}, Property::kCaption);
    }) << RuntimeErrorCode::kNone << "未找到指定的组件";
    QTest::newRow("combo item past the end")
        << Action([] { ComboItemValue(R(kCombo), 12); }) << RuntimeErrorCode::kIndexAbove
        << "组合框项目索引超出定义范围";
    // Destroying the window first makes even a tag lookup in it fail with window not loaded rather
    // than tag not found.
    QTest::newRow("lookup on a closed window") << Action([] {
      DestroyControl(kSelf);
      FindByTag(kWindow, 0);
    }) << RuntimeErrorCode::kWindowNotLoaded << "窗口未载入";
    QTest::newRow("caption of a picture box")
        << Action([] { GetText(R(kTemplateA), Property::kCaption); })
        << RuntimeErrorCode::kTypeMismatch << "数据或数组类型不匹配";
    QTest::newRow("picture that is no picture")
        << Action([] { SetPicture(R(kTemplateA), "not a picture"); }) << RuntimeErrorCode::kNone
        << "无效的图片";
  }
  // The action must throw; the caught error's code must match, and its text must equal
  // RuntimeErrorText built from the expected code and message, so the whole formatted text is
  // checked.
  void fatalPathsReportCodeAndMessage() {
    QFETCH(Action, action);
    QFETCH(RuntimeErrorCode, code);
    QFETCH(QString, message);
    try {
      action();
      QFAIL("no runtime error");
    } catch (const FatalError& fatal) {
      QCOMPARE(fatal.code, code);
      QCOMPARE(std::string(fatal.what()), RuntimeErrorText(code, message.toStdString()));
    }
  }

  // A code adds its own line between the heading and the message, e.g. kTagNotFound shows 11; with
  // kNone that line is left out.
  void runtimeErrorText_data() {
    QTest::addColumn<RuntimeErrorCode>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("with a code") << RuntimeErrorCode::kTagNotFound << "未找到指定标记的组件"
                                 << "运行时出错!\n\n错误代码：11\n\n错误信息：未找到指定标记的组件";
    QTest::newRow("without a code") << RuntimeErrorCode::kNone << "载入窗口失败"
                                    << "运行时出错!\n\n错误信息：载入窗口失败";
  }
  void runtimeErrorText() {
    QFETCH(RuntimeErrorCode, code);
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(RuntimeErrorText(code, message.toStdString())), text);
  }
};

TAVRIN_TEST_MAIN(RuntimeErrorTest)
#include "tst_runtime_error.moc"
