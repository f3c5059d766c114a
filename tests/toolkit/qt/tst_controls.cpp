// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"
#include "test_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>

class ControlsTest : public TestFormCase {
  Q_OBJECT

 private slots:
  // Selection 0 shows "五" with value 5; index 2 carries 7. The combo is not editable, so only
  // listed values can be chosen.
  void comboItemsCarryTheirValues() {
    QCOMPARE(GetNumber(R(kCombo), Property::kSelection), 0.0);
    QCOMPARE(GetText(R(kCombo), Property::kCaption), "五");
    QCOMPARE(ComboItemValue(R(kCombo), 0), 5);
    QCOMPARE(ComboItemValue(R(kCombo), 2), 7);
    QVERIFY(!Control<QComboBox>(kCombo)->isEditable());
  }

  // The open list must reach at least 160 pixels below the combo's top and show a scroll bar for
  // the twelve items. Each row is one pixel taller than the font's height.
  void comboListReachesDownAndScrolls() {
    auto* combo = Control<QComboBox>(kCombo);
    combo->showPopup();
    QWidget* popup = combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    const int comboTop = combo->mapToGlobal(QPoint(0, 0)).y();
    QVERIFY2(popup->geometry().bottom() - comboTop >= 160,
             qPrintable(QString::number(popup->geometry().bottom() - comboTop)));
    QVERIFY(combo->view()->verticalScrollBar()->isVisible());
    QCOMPARE(combo->view()->sizeHintForRow(0), QFontMetrics(combo->font()).height() + 1);
    combo->hidePopup();
  }

  // The 20x40 picture fills the 28x64 box. Corners one pixel in are tested so edge blending does
  // not count.
  void pictureStretchesToTheWholeBox() {
    const QImage shown = Control(kTemplateA)->grab().toImage();
    QCOMPARE(shown.size(), QSize(28, 64));
    for (const QPoint corner : {QPoint(1, 1), QPoint(1, 62)}) {
      const QColor left = shown.pixelColor(corner);
      QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
    }
    for (const QPoint corner : {QPoint(26, 1), QPoint(26, 62)}) {
      const QColor right = shown.pixelColor(corner);
      QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
    }
  }

  // With no picture, the control shows the palette's Button colour all over.
  void emptyPictureShowsTheFace() {
    SetPicture(R(kTemplateA), {});
    QVERIFY(PictureOf(R(kTemplateA)).isNull());
    const QImage shown = Control(kTemplateA)->grab().toImage();
    const QColor face = QApplication::palette().color(QPalette::Button);
    QCOMPARE(shown.pixelColor(1, 1), face);
    QCOMPARE(shown.pixelColor(26, 62), face);
  }

  void wrappedLinesFollowAtTheCharacterHeight() {
    LoadWindow(kDialogForm);
    const QImage shown = Widget({kD, kNote})->grab().toImage();
    // Five lines of 19 pixels fit inside the 2-pixel edge of a 104-pixel label.
    const auto inkInRows = [&shown](int top, int bottom) {
      int ink = 0;
      for (int y = top; y < bottom; ++y) {
        // Counts dark pixels in columns 2 to 39 of each row in [top, bottom).
        for (int x = 2; x < 40; ++x) ink += shown.pixelColor(x, y).lightness() < 128 ? 1 : 0;
      }
      return ink;
    };
    // The fifth line lies in rows 78 to 96; rows 97 to 101 must stay blank, so nothing wraps onto
    // a sixth line.
    QVERIFY(inkInRows(2 + 4 * 19, 2 + 5 * 19) > 0);
    QCOMPARE(inkInRows(2 + 5 * 19, 102), 0);
  }
};

TAVRIN_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
