// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"
#include "picture_check.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

namespace {

std::string Encoded(const char* format) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(Qt::green);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return data.toStdString();
}

}  // namespace

class PictureCheckTest : public QObject {
  Q_OBJECT

 private slots:
  // Pictures built into the program and pictures written by Qt must all pass, in GIF, JPEG and
  // PNG.
  void acceptsWholePictures_data() {
    QTest::addColumn<QByteArray>("bytes");
    const auto add = [](const char* name, std::string_view bytes) {
      QTest::newRow(name) << QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    add("GIF fruit", PictureSetA(1));
    add("GIF fruit crossed out", PictureSetB(4));
    add("GIF right mark", MarkRight());
    add("GIF brace", BracePicture());
    add("JPEG banner", BannerPicture());
    add("PNG program icon", ProgramIcon());
    add("PNG from Qt", Encoded("PNG"));
    add("JPEG from Qt", Encoded("JPEG"));
  }
  void acceptsWholePictures() {
    QFETCH(QByteArray, bytes);
    QVERIFY(IsPictureFile(bytes.toStdString()));
  }

  void refusesWhatHoldsNoPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Keeps only the first 13 bytes of the GIF, its 6-byte header and 7-byte screen descriptor,
    // then adds a trailer byte, so no image block is left.
    const std::string gif(BracePicture());
    const std::string png = Encoded("PNG");
    QByteArray zeroWidth = QByteArray::fromStdString(png);
    // Bytes 16 to 19 of a PNG hold the width in its IHDR chunk, after the 8-byte signature and the
    // chunk's length and type; zeroing them gives a width of 0.
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    QTest::newRow("text") << QByteArray("not a picture at all");
    QTest::newRow("GIF signature alone") << QByteArray("GIF89a");
    QTest::newRow("GIF header, trailer, no image")
        << QByteArray::fromStdString(gif.substr(0, 13) + "\x3B");
    // A start-of-image marker directly followed by an end-of-image marker, with no frame between.
    QTest::newRow("JPEG start, end, no frame") << QByteArray("\xFF\xD8\xFF\xD9");
    QTest::newRow("PNG signature alone") << QByteArray("\x89PNG\r\n\x1A\n");
    QTest::newRow("PNG of no width") << zeroWidth;
    // A well-formed BMP is still refused, since it is not one of the accepted kinds.
    QTest::newRow("BMP") << QByteArray::fromStdString(Encoded("BMP"));
  }
  void refusesWhatHoldsNoPicture() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!IsPictureFile(bytes.toStdString()));
  }

  // Every cut of a real picture is read without going past its end (the
  // sanitizers' builds see any overrun); one cut before the pixels is refused.
  void readsEveryCutWithinItsBytes_data() {
    // One row per rendered picture, named by its file name up to the first dot.
    QTest::addColumn<QByteArray>("bytes");
    for (const std::string_view picture : RenderedPictures()) {
      const std::string name = PictureFileName(picture, 1);
      QTest::newRow(name.substr(0, name.find('.')).c_str())
          << QByteArray(picture.data(), static_cast<qsizetype>(picture.size()));
    }
  }
  void readsEveryCutWithinItsBytes() {
    QFETCH(QByteArray, bytes);
    const std::string whole = bytes.toStdString();
    // Sizes run from 0 to one byte short of the whole picture, so every proper prefix is tried.
    for (std::size_t size = 0; size < whole.size(); ++size) {
      // A block of its own, so that a read past the cut is a read past the block.
      const auto cut = std::make_unique<char[]>(size);
      std::copy_n(whole.data(), size, cut.get());
      const bool accepted = IsPictureFile({cut.get(), size});
      // Longer cuts may be accepted or refused; only cuts under 16 bytes must be refused, and a
      // failure reports the size.
      if (size < 16) QVERIFY2(!accepted, qPrintable(QString::number(size)));
    }
    // The uncut picture must still pass.
    QVERIFY(IsPictureFile(whole));
  }
};

QTEST_GUILESS_MAIN(PictureCheckTest)
#include "tst_picture_check.moc"
