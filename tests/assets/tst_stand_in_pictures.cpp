// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_index.h"

#include <QByteArray>
#include <QImage>
#include <QTest>

#include <cstddef>
#include <string_view>

namespace {

QByteArray Bytes(std::string_view view) {
  return QByteArray(view.data(), static_cast<qsizetype>(view.size()));
}

}  // namespace

// The web program passes these around as its pictures: each must be a picture a toolkit takes
// (every web test loads them into the windows), and each tell itself from every other by its
// bytes.
class StandInPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachIsOneTransparentPixel_data() {
    QTest::addColumn<int>("index");
    QCOMPARE(kPictureFilesCount, static_cast<std::size_t>(PictureIndex::kCount));
    for (std::size_t i = 0; i < kPictureFilesCount; ++i)
      QTest::newRow(std::string(kPictureNames[i]).c_str()) << static_cast<int>(i);
  }
  void eachIsOneTransparentPixel() {
    QFETCH(int, index);
    const std::string_view bytes = kPictureFiles[index];
    const QImage image = QImage::fromData(Bytes(bytes), "GIF");
    QCOMPARE(image.size(), QSize(1, 1));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // Its comment names it, for whoever reads the bytes.
    QVERIFY(Bytes(bytes).contains(QByteArray("\x21\xFE") + char(kPictureNames[index].size()) +
                                  Bytes(kPictureNames[index]) + '\0'));
  }

  void noTwoAreAlike() {
    for (std::size_t i = 0; i < kPictureFilesCount; ++i) {
      for (std::size_t j = i + 1; j < kPictureFilesCount; ++j)
        QVERIFY2(kPictureFiles[i] != kPictureFiles[j],
                 qPrintable(QString::number(i) + " " + QString::number(j)));
    }
  }
};

QTEST_GUILESS_MAIN(StandInPicturesTest)
#include "tst_stand_in_pictures.moc"
