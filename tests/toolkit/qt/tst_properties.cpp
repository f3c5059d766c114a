// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"
#include "test_form.h"

#include <QComboBox>

class PropertiesTest : public TestFormCase {
  Q_OBJECT

 private slots:
  // Each row writes a number and expects the truncated value back, e.g. 82.5 reads 82, -0.7 reads
  // 0, -12.5 reads -12; a Visible of 0.5 truncates to 0 and hides, -1 is nonzero and reads back as
  // 1, and a selection of -1 means no item.
  void numberPropertiesTruncateTowardZero_data() {
    QTest::addColumn<ControlRef>("ref");
    QTest::addColumn<Property>("property");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("read");
    QTest::newRow("left 82.5") << R(kCover) << Property::kLeft << 82.5 << 82.0;
    QTest::newRow("left -0.7") << R(kCover) << Property::kLeft << -0.7 << 0.0;
    QTest::newRow("top -12.5") << R(kCover) << Property::kTop << -12.5 << -12.0;
    QTest::newRow("width 213.9") << R(kCover) << Property::kWidth << 213.9 << 213.0;
    QTest::newRow("height 40") << R(kCover) << Property::kHeight << 40.0 << 40.0;
    // The button sits inside the group box, so 15.2 is a left relative to the group and still
    // truncates to 15.
    QTest::newRow("left in group") << R(kGo) << Property::kLeft << 15.2 << 15.0;
    QTest::newRow("visible 0.5 hides") << R(kCover) << Property::kVisible << 0.5 << 0.0;
    QTest::newRow("visible -1 shows") << R(kLink) << Property::kVisible << -1.0 << 1.0;
    QTest::newRow("disabled") << R(kGo) << Property::kDisabled << 1.0 << 1.0;
    // 2.7 truncates to item index 2 of the combo's list.
    QTest::newRow("selection 2.7") << R(kCombo) << Property::kSelection << 2.7 << 2.0;
    QTest::newRow("selection none") << R(kCombo) << Property::kSelection << -1.0 << -1.0;
  }
  void numberPropertiesTruncateTowardZero() {
    QFETCH(ControlRef, ref);
    QFETCH(Property, property);
    QFETCH(double, written);
    QFETCH(double, read);
    SetNumber(ref, property, written);
    QCOMPARE(GetNumber(ref, property), read);
  }

  // Only left and width are written, so the cover's top of 8 and height of 64 stay as designed
  // while left becomes 82 and width 213.
  void numberWritesReachTheWidgets() {
    SetNumber(R(kCover), Property::kLeft, 82.5);
    SetNumber(R(kCover), Property::kWidth, 213.9);
    QCOMPARE(Control(kCover)->geometry(), QRect(82, 8, 213, 64));
    SetNumber(R(kGo), Property::kDisabled, 1);
    QVERIFY(!Control(kGo)->isEnabled());
    // Selection 2 picks the third item, whose text the combo must then show.
    SetNumber(R(kCombo), Property::kSelection, 2);
    QCOMPARE(Control<QComboBox>(kCombo)->currentText(), "七");
  }

  // Captions and tags must read back exactly as written, non-ASCII text included; the window
  // itself is addressed by kSelf.
  void textPropertiesRoundTrip_data() {
    QTest::addColumn<ControlRef>("ref");
    QTest::addColumn<Property>("property");
    QTest::addColumn<QString>("text");
    QTest::newRow("window caption") << kSelf << Property::kCaption << "TavrinV2.0";
    QTest::newRow("label caption") << R(kCover) << Property::kCaption << "总数";
    QTest::newRow("answer text") << R(kBox) << Property::kCaption << "12";
    QTest::newRow("group caption") << R(kGroup) << Property::kCaption << "一年级";
    QTest::newRow("button caption") << R(kGo) << Property::kCaption << "归零";
    QTest::newRow("control tag") << R(kTemplateA) << Property::kTag << "19";
    QTest::newRow("window tag") << kSelf << Property::kTag << "t";
  }
  void textPropertiesRoundTrip() {
    QFETCH(ControlRef, ref);
    QFETCH(Property, property);
    QFETCH(QString, text);
    SetText(ref, property, text.toStdString());
    QCOMPARE(QString::fromStdString(GetText(ref, property)), text);
  }

  // The window's caption must be shown as the top-level widget's title, not only stored.
  void windowCaptionIsTheTitle() {
    SetText(kSelf, Property::kCaption, "TavrinV2.0");
    QCOMPARE(Window()->windowTitle(), "TavrinV2.0");
  }
};

TAVRIN_TEST_MAIN(PropertiesTest)
#include "tst_properties.moc"
