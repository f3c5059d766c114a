// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/ids.h"
#include "drill/random.h"
#include "drill/scene.h"
#include "drill/state.h"
#include "font/faces.h"
#include "forms/about_form.h"
#include "forms/main_form.h"
#include "support/test_main.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/qt_widgets.h"
#include "toolkit_testing/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <string>

// The windows are drawn in the program's own font and nothing else: every
// character they show is in it, and the pixels do not depend on the fonts the
// machine has (font_independence.sh runs this with the full font set and with
// DejaVu alone, and compares the grabs).
class TestProgramFont : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void everyCharacterShownIsInTheFont();
  void windowsDrawnAsTheyAre();
};

namespace {

// Everything the main window and the About window show as text.
QString ShownTexts() {
  QString texts;
  for (QWidget* window : {&WidgetOf(kMainWindow), &WidgetOf(kAboutWindow)}) {
    texts += window->windowTitle();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (const auto caption = CaptionOf(*widget)) texts += *caption;
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts += button->text();
      if (auto* box = qobject_cast<QGroupBox*>(widget)) texts += box->title();
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts += edit->text();
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) texts += combo->itemText(i);
      }
    }
  }
  // The message box of a fatal error is drawn in the same font.
  texts += QString::fromStdString(
      RuntimeErrorText(RuntimeErrorCode::kStartupWindow, "载入启动窗口失败"));
  return texts;
}

}  // namespace

void TestProgramFont::initTestCase() {
  SetRuntimeErrorHook([](RuntimeErrorCode, std::string_view text) {
    qFatal("runtime error: %s", std::string(text).c_str());
  });
  SetShellOpenHook([](std::string_view) {});
  for (const std::string_view face : ProgramFontFaces()) AddProgramFont(face);
  // A steady cursor: the grab must not catch it half-way through a blink.
  QApplication::setCursorFlashTime(0);
}

void TestProgramFont::cleanup() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  QTest::qWait(10);
}

void TestProgramFont::everyCharacterShownIsInTheFont() {
  AllocateCopySlots();
  LoadWindow(MainForm());
  LoadWindow(AboutForm());
  const QString texts = ShownTexts();
  QVERIFY(texts.contains(QStringLiteral("关于")));
  QCOMPARE(ProgramFontFaces().size(), std::size_t{2});
  for (const std::string_view face : ProgramFontFaces()) {
    const QRawFont font(QByteArray(face.data(), static_cast<qsizetype>(face.size())), 19);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), QString::fromUtf8(kProgramFontFamily));
    QString missing;
    for (const char32_t c : texts.toUcs4()) {
      if (c >= U' ' && !font.supportsCharacter(c)) missing += QString::fromUcs4(&c, 1);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(font.styleName() + QStringLiteral(" lacks ") + missing));
  }
}

void TestProgramFont::windowsDrawnAsTheyAre() {
  // font_independence.sh names the folder and compares the grabs; run alone, the windows are
  // still drawn and saved, into a scratch folder.
  const QTemporaryDir scratch;
  QVERIFY(scratch.isValid());
  QString directory = qEnvironmentVariable("TAVRIN_GRAB_DIR");
  if (directory.isEmpty()) directory = scratch.path();
  drillState = DrillState{};
  AllocateCopySlots();
  LoadWindow(MainForm());
  // One fixed question with fruit pictures, whatever the clock.
  SeedRandom(7);
  drillState.fruitKind = 2;
  NextQuestion();
  QWidget& main = WidgetOf(kMainWindow);
  QVERIFY(QTest::qWaitForWindowExposed(&main));
  QVERIFY(main.grab().save(QDir(directory).filePath(QStringLiteral("main.png"))));
  LoadWindow(AboutForm());
  QWidget& about = WidgetOf(kAboutWindow);
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QVERIFY(about.grab().save(QDir(directory).filePath(QStringLiteral("about.png"))));
}

TAVRIN_TEST_MAIN(TestProgramFont)
#include "tst_program_font.moc"
