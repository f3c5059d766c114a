// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under the system's colours as a desktop's theme sets them, a
// high-contrast theme or a dark one among them: every caption stays readable,
// and the answer box keeps an edge. Each window is also written as
// palette-<row>-<window>.png beside the test, to be looked at.

#include "drill/ids.h"
#include "support/fast_wait.h"
#include "support/main_window.h"
#include "support/test_main.h"
#include "support/widgets.h"
#include "toolkit/toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <vector>

Q_DECLARE_METATYPE(QPalette)

namespace {

// Windows' "High Contrast Black" and "High Contrast White", and a dark theme.
QPalette Theme(QColor text, QColor face, QColor base, QColor edge, QColor highlight) {
  QPalette palette(text, face, edge, edge, edge, text, text, base, face);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, base);
  palette.setColor(QPalette::ButtonText, text);
  return palette;
}

int Distance(QRgb a, QRgb b) {
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// The pixels of `area` that stand out from its commonest colour, its background.
int InkPixels(const QImage& shot, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  int ink = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (Distance(it.key(), background) > 200) ink += it.value();
  }
  return ink;
}

QRect InWindow(QWidget* control, QWidget* window) {
  return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

}  // namespace

class TestSystemPalettes : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void captionsAndEdgesStayVisible_data();
  void captionsAndEdgesStayVisible();

 private:
  QPalette designed_;
};

void TestSystemPalettes::initTestCase() {
  SetUpLikeTheProgram();
  InstallFastWait();
  designed_ = QApplication::palette();
}

void TestSystemPalettes::cleanup() {
  QVERIFY(CloseMainWindow());
  QApplication::setPalette(designed_);
}

void TestSystemPalettes::captionsAndEdgesStayVisible_data() {
  QTest::addColumn<QPalette>("palette");

  QTest::newRow("style") << QApplication::style()->standardPalette();
  QTest::newRow("high contrast black")
      << Theme(Qt::white, Qt::black, Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff));
  QTest::newRow("high contrast white")
      << Theme(Qt::black, Qt::white, Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e));
  QTest::newRow("dark theme") << Theme(QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b),
                                       QColor(0x1b, 0x1e, 0x20), QColor(0x76, 0x79, 0x7c),
                                       QColor(0x3d, 0xae, 0xe9));
}

void TestSystemPalettes::captionsAndEdgesStayVisible() {
  QFETCH(QPalette, palette);
  QApplication::setPalette(palette);
  QVERIFY(LoadMainWindow());
  QWidget* window = Widget(kMainWindow);
  const QImage shot = window->grab().toImage();
  const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
  shot.save(QDir::current().filePath(QStringLiteral("palette-%1-main.png").arg(name)));

  using C = MainControl;
  // Every caption and the counters' "0", on the window's face or the system's buttons. Where
  // Windows' visual styles draw the buttons and the list, their colours are the system's own
  // theme's, not the palette's.
  const bool nativeTheme = QApplication::style()->name() == QLatin1String("windowsvista");
  for (const C control :
       {C::标签4, C::标签3, C::标签2, C::标签6, C::标签1, C::标签5, C::标签_出题数量,
        C::标签_错题数, C::按钮_判断, C::按钮2, C::按钮1, C::按钮_归零, C::组合框_20以内范围}) {
    QWidget* widget = Widget(Ref(control));
    const bool styled =
        qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QComboBox*>(widget);
    if (nativeTheme && styled) continue;
    QVERIFY2(InkPixels(shot, InWindow(widget, window)) >= 20,
             qPrintable(widget->objectName() + QStringLiteral(" shows no text")));
  }
  // The group's caption, in the strip of its frame's top edge.
  auto* group = Widget<QGroupBox>(Ref(C::分组框_20以内分开关));
  const QRect groupTop = InWindow(group, window).adjusted(0, 0, 0, -(group->height() - 20));
  QVERIFY2(InkPixels(shot, groupTop) >= 20, "the group's caption shows no text");

  // The empty answer box stands out from the face around it by its edge: a line at least as
  // long as two of its sides, whether the style draws it one pixel or two wide.
  QWidget* box = Widget(kAnswerBox);
  const QRect around = InWindow(box, window).adjusted(-3, -3, 3, 3);
  QVERIFY2(InkPixels(shot, around) >= box->width() + box->height(),
           "the answer box has no visible edge");

  // About, which takes its colours from its form but for its frame's edge.
  QImage about;
  QTimer::singleShot(0, this, [&] {
    if (QWidget* shown = LoadedWindow(WindowId::kAbout)) {
      about = shown->grab().toImage();
      shown->close();
    }
  });
  QTest::mouseClick(Widget(kAboutButton), Qt::LeftButton);
  QVERIFY(!about.isNull());
  about.save(QDir::current().filePath(QStringLiteral("palette-%1-about.png").arg(name)));
}

TAVRIN_TEST_MAIN(TestSystemPalettes)
#include "tst_system_palettes.moc"
