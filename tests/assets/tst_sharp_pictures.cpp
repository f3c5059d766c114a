// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"
#include "assets/sharper_pictures.h"
#include "support/images.h"
#include "support/test_main.h"
#include "toolkit/form.h"
#include "toolkit/picture_scales.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/qt_widgets.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string_view>

// Run once per screen scale: ctest sets QT_SCALE_FACTOR before the application
// starts. Every picture box of the program's sizes shows each picture; what it
// draws must come from the sharper renders, not from the picture's own pixels
// enlarged, and at scale 1 it must be exactly the picture stretched as ever.

namespace {

constexpr WindowId kWindow = static_cast<WindowId>(41);
constexpr std::int32_t kW = 41;

enum : std::int32_t {
  kFruit = 1,
  kTemplate,
  kMark,
  kNarrowBrace,
  kWideBrace,
  kMainBanner,
  kAboutBanner,
};

constexpr ControlRef R(std::int32_t id) {
  return {kW, id};
}

// Boxes of the sizes the windows give each picture.
constexpr PlaceRow kPlaces[] = {
    {kFruit, "fruit", ControlKind::kPictureBox, 0, 4, 4, 28, 64, 1, true, false},
    {kTemplate, "template", ControlKind::kPictureBox, 0, 36, 4, 28, 64, 2, true, false},
    {kMark, "mark", ControlKind::kPictureBox, 0, 68, 4, 72, 79, 3, true, false},
    {kNarrowBrace, "narrowBrace", ControlKind::kPictureBox, 0, 144, 4, 78, 32, 4, true, false},
    {kWideBrace, "wideBrace", ControlKind::kPictureBox, 0, 4, 88, 564, 32, 5, true, false},
    {kMainBanner, "mainBanner", ControlKind::kPictureBox, 0, 4, 124, 620, 104, 6, true, false},
    {kAboutBanner, "aboutBanner", ControlKind::kPictureBox, 0, 4, 232, 443, 95, 7, true, false},
};
constexpr LookRow kLooks[] = {
    {kFruit, "", {}, kSystem, kFace, HAlign::kCenter, VAlign::kCenter},
    {kTemplate, "", {}, kSystem, kFace, HAlign::kCenter, VAlign::kCenter},
    {kMark, "", {}, kSystem, kFace, HAlign::kCenter, VAlign::kCenter},
    {kNarrowBrace, "", {}, kSystem, kFace, HAlign::kCenter, VAlign::kCenter},
    {kWideBrace, "", {}, kSystem, kFace, HAlign::kCenter, VAlign::kCenter},
    {kMainBanner, "", {}, kSystem, kFace, HAlign::kCenter, VAlign::kCenter},
    {kAboutBanner, "", {}, kSystem, kFace, HAlign::kCenter, VAlign::kCenter},
};
// The template fruit and the banners come with the form, as in the windows.
constexpr PictureRow kPictures[] = {
    {kTemplate, TemplatePicture},
    {kMainBanner, BannerPicture},
    {kAboutBanner, BannerPicture},
};
constexpr Form kForm{
    {kWindow, "pictures", "pictures", 632, 332, kFace, false}, kPlaces, kLooks, kPictures, {}, {},
};

using Source = std::function<std::string_view()>;

QImage Decode(std::string_view bytes) {
  return QImage::fromData(
             QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestSharpPictures : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void drawsFromEnoughPixels_data();
  void drawsFromEnoughPixels();
  void picturesWithoutRendersStillShow();

 private:
  qreal scale_ = 1;
};

void TestSharpPictures::initTestCase() {
  SetSharperPictureResolver(SharperPicture);
  LoadWindow(kForm);
  QWidget& window = WidgetOf(R(kW));
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  bool given = false;
  scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
  QVERIFY2(given, "run with QT_SCALE_FACTOR set");
  // Proves the factor reached the window, or every comparison below is at scale 1.
  QCOMPARE(window.devicePixelRatioF(), scale_);
}

void TestSharpPictures::cleanupTestCase() {
  if (IsWindowLoaded(kWindow)) WidgetOf(R(kW)).close();
  SetSharperPictureResolver(nullptr);
}

void TestSharpPictures::drawsFromEnoughPixels_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<Source>("source");
  QTest::addColumn<bool>("assigned");  // set at run time rather than by the form

  const char* fruits[] = {"corn", "banana", "carrot", "cucumber"};
  for (int k = 1; k <= 4; ++k) {
    QTest::addRow("set A %s", fruits[k - 1])
        << int(kFruit) << Source([k] { return PictureSetA(k); }) << true;
    QTest::addRow("set B %s, crossed", fruits[k - 1])
        << int(kFruit) << Source([k] { return PictureSetB(k); }) << true;
  }
  QTest::newRow("template fruit of the form") << int(kTemplate) << Source(TemplatePicture) << false;
  QTest::newRow("mark right") << int(kMark) << Source(MarkRight) << true;
  QTest::newRow("mark wrong") << int(kMark) << Source(MarkWrong) << true;
  QTest::newRow("brace squeezed to 78") << int(kNarrowBrace) << Source(BracePicture) << true;
  QTest::newRow("brace stretched to 564") << int(kWideBrace) << Source(BracePicture) << true;
  QTest::newRow("banner of the main window") << int(kMainBanner) << Source(BannerPicture) << false;
  QTest::newRow("banner of the About window")
      << int(kAboutBanner) << Source(BannerPicture) << false;
}

void TestSharpPictures::drawsFromEnoughPixels() {
  QFETCH(int, box);
  QFETCH(Source, source);
  QFETCH(bool, assigned);

  const std::string_view bytes = source();
  if (assigned) SetPicture(R(box), bytes);
  QWidget& widget = WidgetOf(R(box));
  const QImage picture = Decode(bytes);
  // The box holds the picture itself, whatever it draws from.
  QCOMPARE(PictureOf(widget).convertToFormat(QImage::Format_RGB32), picture);

  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), (QSizeF(widget.size()) * scale_).toSize());
  // The picture stretched to the box as at scale 1, the way it was drawn before.
  const QImage stretched =
      picture.scaled(widget.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (scale_ == 1) {
    QCOMPARE(shown, stretched);
    return;
  }
  const QImage enlarged =
      stretched.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QImage smooth = Decode(SharperPicture(bytes, 3))
                            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QVERIFY(!smooth.isNull());
  const double toSmooth = MeanDifference(shown, smooth);
  const double toEnlarged = MeanDifference(shown, enlarged);
  qInfo("%.2f from the sharp render, %.2f from the enlarged picture", toSmooth, toEnlarged);
  // Half the distance at least: drawing from the enlarged picture is far nearer to it.
  QVERIFY2(toSmooth * 2 < toEnlarged, "drawn from the picture's own pixels, enlarged");
}

// Bytes the program has no renders for are drawn from their own pixels.
void TestSharpPictures::picturesWithoutRendersStillShow() {
  QImage picture(20, 40, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QPainter(&picture).fillRect(0, 0, 10, 40, Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");

  SetPicture(R(kMark), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  QWidget& widget = WidgetOf(R(kMark));
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.pixel(2, shown.height() / 2), qRgb(255, 0, 0));
  QCOMPARE(shown.pixel(shown.width() - 3, shown.height() / 2), qRgb(0, 0, 255));
}

TAVRIN_TEST_MAIN(TestSharpPictures)
#include "tst_sharp_pictures.moc"
