// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"
#include "assets/sharper_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Source = std::function<std::string_view()>;

// Copies the view into a QByteArray sized by the view's length rather than by a terminating zero,
// so pictures with zero bytes inside are kept whole.
QByteArray Bytes(std::string_view view) {
  return QByteArray(view.data(), static_cast<qsizetype>(view.size()));
}

// Decodes the view and converts it to 32-bit RGB, so that pixel() gives full colours that compare
// across GIFs with different palettes. A view that does not decode gives a null image.
QImage Decode(std::string_view view) {
  return QImage::fromData(Bytes(view)).convertToFormat(QImage::Format_RGB32);
}

// What the file itself says, read from its blocks rather than through a decoder, which would
// hide a looping block or a transparent colour.
struct GifFacts {
  // The six header bytes, signature and version together, compared against GIF89a.
  QByteArray version;
  // Logical screen width and height, little-endian, compared with the decoded image's size.
  int width = 0;
  int height = 0;
  // Entries in the global colour table, or 0 when the file has none.
  int paletteSize = 0;
  // The palette entry at the screen's background index. It stays an invalid QColor when there is
  // no global table.
  QColor background;
  // Counts image descriptors; a still picture has exactly one.
  int images = 0;
  // Set by any application extension, of which the looping block is one kind.
  bool loops = false;
  // Set when a graphic control extension has its transparency flag on.
  bool transparent = false;
};

// Walks the blocks in file order: the 13-byte header and screen descriptor, the global colour
// table, then extensions and images until the trailer 0x3B. It returns nullopt on an unknown
// introducer, on a file that ends before the trailer, and on a background index outside the
// palette.
std::optional<GifFacts> ReadGif(const QByteArray& b) {
  const auto at = [&b](qsizetype i) { return static_cast<std::uint8_t>(b.at(i)); };
  const auto word = [&at](qsizetype i) { return at(i) | (at(i + 1) << 8); };
  if (b.size() < 13 || !b.startsWith("GIF")) return std::nullopt;
  GifFacts facts;
  facts.version = b.left(6);
  facts.width = word(6);
  facts.height = word(8);
  qsizetype i = 13;
  if (at(10) & 0x80) {
    // The low three bits n of the packed field give 2^(n+1) entries: n = 7 gives 256, and n = 6
    // gives the 128 that the wrong mark expects.
    facts.paletteSize = 2 << (at(10) & 0x07);
    const qsizetype entry = 13 + 3 * at(11);
    if (b.size() < 13 + 3 * facts.paletteSize || at(11) >= facts.paletteSize) return std::nullopt;
    facts.background = QColor(at(entry), at(entry + 1), at(entry + 2));
    i += 3 * facts.paletteSize;
  }
  // Data sub-blocks are each a length byte followed by that many bytes, ended by a zero length.
  // The lambda returns the index just past the terminator, or -1 when the file ends first; the `i
  // >= 0` test of the walk then stops it.
  const auto skipSubBlocks = [&](qsizetype j) -> qsizetype {
    while (j < b.size() && at(j) != 0) j += at(j) + 1;
    return j < b.size() ? j + 1 : -1;
  };
  while (i >= 0 && i < b.size()) {
    const std::uint8_t introducer = at(i);
    if (introducer == 0x3B) return facts;
    if (introducer == 0x21 && i + 2 < b.size()) {
      const std::uint8_t label = at(i + 1);
      if (label == 0xFF) facts.loops = true;
      // At i + 2 sits the block size and at i + 3 the packed field, whose lowest bit is the
      // transparency flag.
      if (label == 0xF9 && i + 3 < b.size() && (at(i + 3) & 0x01)) facts.transparent = true;
      i = skipSubBlocks(i + 2);
    } else if (introducer == 0x2C && i + 10 < b.size()) {
      ++facts.images;
      // The image descriptor is 10 bytes with its packed field last. Any local colour table
      // follows it, then the LZW code-size byte at j, whose sub-blocks start at j + 1.
      qsizetype j = i + 10;
      if (at(i + 9) & 0x80) j += 3 * (2 << (at(i + 9) & 0x07));
      i = skipSubBlocks(j + 1);
    } else {
      return std::nullopt;
    }
  }
  // Reached when the blocks run out with no trailer; the truncated one-pixel GIF below must end
  // here.
  return std::nullopt;
}

// Colour components of the first frame of a baseline or progressive JPEG, or 0.
int JpegComponents(const QByteArray& b) {
  const auto at = [&b](qsizetype i) { return static_cast<std::uint8_t>(b.at(i)); };
  // Starts past the FF D8 start marker. Each segment is FF, a marker byte and a big-endian length
  // that counts itself but not the marker, hence the step of 2 + length. The walk returns 0 as
  // soon as a segment does not start with FF.
  qsizetype i = 2;
  while (i + 9 < b.size() && at(i) == 0xFF) {
    const std::uint8_t marker = at(i + 1);
    // Markers C0 to C2 are the baseline, extended and progressive frame headers. With 8-bit
    // precision, the byte at i + 9 is the component count: 3 for colour, 1 for grey.
    if (marker >= 0xC0 && marker <= 0xC2) return at(i + 4) == 8 ? at(i + 9) : 0;
    i += 2 + ((at(i + 2) << 8) | at(i + 3));
  }
  return 0;
}

bool IsWhite(QRgb c) {
  return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
}

// The channel sum must stay under 200; for example, the brace's navy 0 + 43 + 102 = 145 counts as
// dark.
bool IsDark(QRgb c) {
  return qRed(c) + qGreen(c) + qBlue(c) < 200;
}

// Distance from a pixel's centre to the crossing stroke's centre line.
double DistanceToStroke(int x, int y) {
  // The stroke's centre line runs from (5, 5) to (49, 95) in the 54 x 100 fruit pictures.
  const double ax = 5, ay = 5, bx = 49, by = 95;
  const double px = x + 0.5, py = y + 0.5;
  const double dx = bx - ax, dy = by - ay;
  // Projects the pixel centre onto the line and clamps it to the segment. For pixel (0, 0), the
  // centre (0.5, 0.5) projects before the start, so t clamps to 0 and the distance is hypot(4.5,
  // 4.5) ≈ 6.36, outside the 5-pixel band.
  double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

// Each slot is one test; a slot ending in _data supplies the rows that its namesake runs once
// each.
class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void decodesAsTheTableSays_data();
  void decodesAsTheTableSays();
  void gifReaderSeesLoopingAndTransparency();
  void gifIsOneStillFrameOnWhite_data();
  void gifIsOneStillFrameOnWhite();
  void bannerIsColourJpeg();
  void iconHasMask();
  void templateIsTheCucumber();
  void fruitKindsOutsideTheSetsGetNoPicture_data();
  void fruitKindsOutsideTheSetsGetNoPicture();
  void viewsStayPut();
  void crossedFruitDiffersOnlyUnderTheStroke_data();
  void crossedFruitDiffersOnlyUnderTheStroke();
  void braceIsSymmetricWithPointDownAndArmsUp();
  void marksCarryRedCaptions_data();
  void marksCarryRedCaptions();
  void filesAreTheBuiltInPictures();
};

void TestPictures::decodesAsTheTableSays_data() {
  QTest::addColumn<Source>("source");
  QTest::addColumn<QByteArray>("format");
  QTest::addColumn<QSize>("size");

  const char* fruits[] = {"corn", "banana", "carrot", "cucumber"};
  for (int k = 1; k <= 4; ++k) {
    QTest::addRow("set A %d %s", k, fruits[k - 1])
        << Source([k] { return PictureSetA(k); }) << QByteArray("gif") << QSize(54, 100);
    QTest::addRow("set B %d %s", k, fruits[k - 1])
        << Source([k] { return PictureSetB(k); }) << QByteArray("gif") << QSize(54, 100);
  }
  QTest::newRow("template") << Source(TemplatePicture) << QByteArray("gif") << QSize(54, 100);
  QTest::newRow("mark right") << Source(MarkRight) << QByteArray("gif") << QSize(147, 180);
  QTest::newRow("mark wrong") << Source(MarkWrong) << QByteArray("gif") << QSize(147, 180);
  QTest::newRow("brace") << Source(BracePicture) << QByteArray("gif") << QSize(482, 41);
  QTest::newRow("banner") << Source(BannerPicture) << QByteArray("jpeg") << QSize(450, 100);
  QTest::newRow("icon") << Source(ProgramIcon) << QByteArray("png") << QSize(48, 48);
}

void TestPictures::decodesAsTheTableSays() {
  QFETCH(Source, source);
  QFETCH(QByteArray, format);
  QFETCH(QSize, size);

  QByteArray bytes = Bytes(source());
  QVERIFY2(!bytes.isEmpty(), "the picture is not linked into the program");
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  QCOMPARE(reader.format(), format);
  // More than one image would mean an animation, which none of these pictures may be.
  QCOMPARE(reader.imageCount(), 1);
  const QImage image = reader.read();
  QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
  QCOMPARE(image.size(), size);
}

// A one-pixel GIF with a looping block and a transparent colour: the reader must see both, or
// the checks below prove nothing.
void TestPictures::gifReaderSeesLoopingAndTransparency() {
  const QByteArray animated = QByteArray::fromHex(
      "47494638396101000100800000000000ffffff"  // header, 1 x 1, two-colour palette
      "21ff0b4e45545343415045322e300301000000"  // NETSCAPE2.0 looping block
      "21f9040100000000"                        // graphic control, transparent colour 0
      "2c0000000001000100000202440100"          // the image
      "3b");
  const std::optional<GifFacts> facts = ReadGif(animated);
  QVERIFY(facts.has_value());
  QVERIFY(facts->loops);
  QVERIFY(facts->transparent);
  QCOMPARE(facts->images, 1);
  QCOMPARE(facts->paletteSize, 2);
  QVERIFY(!QImage::fromData(animated).isNull());
  // Dropping the last byte removes the trailer, so the walk runs off the end and must fail.
  QVERIFY(!ReadGif(animated.left(animated.size() - 1)).has_value());
}

void TestPictures::gifIsOneStillFrameOnWhite_data() {
  QTest::addColumn<Source>("source");
  QTest::addColumn<int>("paletteSize");

  for (int k = 1; k <= 4; ++k) {
    QTest::addRow("set A %d", k) << Source([k] { return PictureSetA(k); }) << 256;
    QTest::addRow("set B %d", k) << Source([k] { return PictureSetB(k); }) << 256;
  }
  QTest::newRow("mark right") << Source(MarkRight) << 256;
  QTest::newRow("mark wrong") << Source(MarkWrong) << 128;
  QTest::newRow("brace") << Source(BracePicture) << 256;
}

void TestPictures::gifIsOneStillFrameOnWhite() {
  QFETCH(Source, source);
  QFETCH(int, paletteSize);

  const QByteArray bytes = Bytes(source());
  const std::optional<GifFacts> facts = ReadGif(bytes);
  QVERIFY2(facts.has_value(), "not a well-formed GIF");
  QCOMPARE(facts->version, QByteArray("GIF89a"));
  QCOMPARE(facts->paletteSize, paletteSize);
  QCOMPARE(facts->images, 1);
  QVERIFY2(!facts->loops, "has an application (looping) block");
  QVERIFY2(!facts->transparent, "has a transparent colour");
  // The palette's background entry must be white, and below, the decoded bottom-left pixel is
  // sampled as the actual background.
  QCOMPARE(facts->background, QColor(Qt::white));

  const QImage image = QImage::fromData(bytes);
  QVERIFY(!image.hasAlphaChannel());
  QCOMPARE(QSize(facts->width, facts->height), image.size());
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QVERIFY2(IsWhite(rgb.pixel(0, rgb.height() - 1)), "the background is not white");
}

void TestPictures::bannerIsColourJpeg() {
  const QByteArray bytes = Bytes(BannerPicture());
  QVERIFY(bytes.startsWith("\xFF\xD8"));
  // Three components means colour; a grey JPEG would give 1.
  QCOMPARE(JpegComponents(bytes), 3);
  const QImage image = QImage::fromData(bytes);
  QVERIFY(!image.isGrayscale());
  QVERIFY(!image.hasAlphaChannel());
}

void TestPictures::iconHasMask() {
  const QImage icon = QImage::fromData(Bytes(ProgramIcon()));
  QVERIFY(icon.hasAlphaChannel());
  // The corner must be fully transparent and the pixel at (24, 6) opaque, with green above both
  // red and blue.
  QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
  const QRgb middle = icon.pixel(24, 6);
  QCOMPARE(qAlpha(middle), 255);
  QVERIFY2(qGreen(middle) > qRed(middle) && qGreen(middle) > qBlue(middle),
           "the ball is not green");
}

void TestPictures::templateIsTheCucumber() {
  QVERIFY(!TemplatePicture().empty());
  // The template is byte for byte the same as set A's fourth picture.
  QCOMPARE(Bytes(TemplatePicture()), Bytes(PictureSetA(4)));
}

void TestPictures::fruitKindsOutsideTheSetsGetNoPicture_data() {
  QTest::addColumn<int>("kind");
  // Kind 0, kinds past 4 and negative kinds all give empty views from both sets.
  QTest::newRow("no fruit chosen yet") << 0;
  QTest::newRow("past the last fruit") << 5;
  QTest::newRow("negative") << -1;
}

void TestPictures::fruitKindsOutsideTheSetsGetNoPicture() {
  QFETCH(int, kind);
  QVERIFY(PictureSetA(kind).empty());
  QVERIFY(PictureSetB(kind).empty());
}

void TestPictures::viewsStayPut() {
  const std::string_view first = MarkRight();
  // A second call must point at the same storage, not at a fresh copy.
  QCOMPARE(MarkRight().data(), first.data());
  for (int k = 1; k <= 4; ++k) {
    for (int other = k + 1; other <= 4; ++other) {
      // string_view comparison is by content, so no two of the six kind pairs may hold the same
      // bytes.
      QVERIFY2(PictureSetA(k) != PictureSetA(other), "two fruit kinds share a picture");
    }
  }
}

void TestPictures::crossedFruitDiffersOnlyUnderTheStroke_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("corn") << 1;
  QTest::newRow("banana") << 2;
  QTest::newRow("carrot") << 3;
  QTest::newRow("cucumber") << 4;
}

void TestPictures::crossedFruitDiffersOnlyUnderTheStroke() {
  QFETCH(int, kind);
  const QImage plain = Decode(PictureSetA(kind));
  const QImage crossed = Decode(PictureSetB(kind));
  QCOMPARE(crossed.size(), plain.size());

  // The stroke is 7 pixels wide; its smoothed edge may reach one more pixel.
  const double band = 5.0;
  for (int y = 0; y < plain.height(); ++y) {
    bool dark = false;
    for (int x = 0; x < plain.width(); ++x) {
      const bool inBand = DistanceToStroke(x, y) <= band;
      // Outside the band every pixel must match exactly; inside it, any change is allowed.
      if (!inBand && plain.pixel(x, y) != crossed.pixel(x, y)) {
        QFAIL(qPrintable(QStringLiteral("differs at (%1, %2), outside the stroke").arg(x).arg(y)));
      }
      // In rows 5 to 94, the rows whose pixel centres lie between the line's ends, some pixel
      // within 2 pixels of the centre line must be dark.
      if (inBand && DistanceToStroke(x, y) < 2.0 && IsDark(crossed.pixel(x, y))) dark = true;
    }
    if (y >= 5 && y <= 94 && !dark) {
      QFAIL(qPrintable(QStringLiteral("row %1 is not crossed out").arg(y)));
    }
  }
}

void TestPictures::braceIsSymmetricWithPointDownAndArmsUp() {
  const QImage brace = Decode(BracePicture());
  const int w = brace.width();
  const int h = brace.height();
  // Checked exactly: at least one pixel must be this precise navy.
  const QRgb navy = qRgb(0, 43, 102);

  bool hasNavy = false;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const QRgb left = brace.pixel(x, y);
      const QRgb right = brace.pixel(w - 1 - x, y);
      hasNavy = hasNavy || left == navy;
      // Each pixel is compared with its mirror across the vertical middle; a summed channel
      // difference over 60 fails.
      const int diff = std::abs(qRed(left) - qRed(right)) + std::abs(qGreen(left) - qGreen(right)) +
                       std::abs(qBlue(left) - qBlue(right));
      if (diff > 60) {
        QFAIL(qPrintable(QStringLiteral("not symmetric at (%1, %2)").arg(x).arg(y)));
      }
    }
  }
  QVERIFY2(hasNavy, "the brace is not drawn in navy");

  // Ink on the top row only at the two ends, on the bottom row only at the centre, and a bar
  // across the middle.
  bool leftEnd = false;
  bool rightEnd = false;
  for (int x = 0; x < w; ++x) {
    const bool top = IsDark(brace.pixel(x, 0));
    // |2x + 1 - w| is twice the distance from the pixel centre to the middle, so 24 allows 12
    // pixels either side: for w = 482, x from 229 to 252.
    const bool nearCentre = std::abs(2 * x + 1 - w) <= 24;
    leftEnd = leftEnd || (top && x < 12);
    rightEnd = rightEnd || (top && x >= w - 12);
    // Ink on the top row may lie only within 20 pixels of an end, and some must lie within 12 of
    // each end.
    if (top && x >= 20 && x < w - 20) {
      QFAIL(qPrintable(QStringLiteral("ink on the top row at x = %1").arg(x)));
    }
    if (IsDark(brace.pixel(x, h - 1)) && !nearCentre) {
      QFAIL(qPrintable(QStringLiteral("ink on the bottom row at x = %1").arg(x)));
    }
    // The bar check skips 50 pixels either side of the middle and 40 at each end.
    const bool underPoint = std::abs(2 * x + 1 - w) <= 100;
    if (x >= 40 && x < w - 40 && !underPoint && !IsDark(brace.pixel(x, h / 2))) {
      QFAIL(qPrintable(QStringLiteral("the bar has a gap at x = %1").arg(x)));
    }
  }
  QVERIFY2(leftEnd && rightEnd, "the arms do not reach the top edge");
  QVERIFY2(IsDark(brace.pixel(w / 2, h - 1)), "the point does not reach the bottom edge");
}

void TestPictures::marksCarryRedCaptions_data() {
  QTest::addColumn<Source>("source");
  QTest::addColumn<int>("captionTop");
  QTest::newRow("mark right") << Source(MarkRight) << 134;
  QTest::newRow("mark wrong") << Source(MarkWrong) << 128;
}

void TestPictures::marksCarryRedCaptions() {
  QFETCH(Source, source);
  QFETCH(int, captionTop);
  const QImage mark = Decode(source());
  int red = 0;
  int all = 0;
  for (int y = captionTop; y < mark.height(); ++y) {
    for (int x = 0; x < mark.width(); ++x) {
      const QRgb c = mark.pixel(x, y);
      // Counted as red when red is above 180 and both green and blue are below 80.
      red += qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
      ++all;
    }
  }
  // More than a twelfth must be red. For the right mark, 147 x 46 rows from 134 gives 6762 pixels,
  // so at least 564 must be red.
  QVERIFY2(red * 12 > all,
           qPrintable(QStringLiteral("only %1 of %2 pixels red").arg(red).arg(all)));
}

// A site serves the pictures and their renders as files by name; each name must hold the
// picture or render the program builds in for that picture and scale, and no other picture
// has one.
void TestPictures::filesAreTheBuiltInPictures() {
  const std::vector<std::string_view> rendered = RenderedPictures();
  // Exactly 12 pictures have files; each is checked at scales 1, 2 and 3.
  QCOMPARE(rendered.size(), std::size_t{12});
  for (const std::string_view picture : rendered) {
    for (int scale : {1, 2, 3}) {
      const std::string name = PictureFileName(picture, scale);
      // The directory comes from the build as a string literal and is joined to the name at
      // compile time.
      QFile file(QStringLiteral(TAVRIN_PICTURES_DIR "/") + QString::fromStdString(name));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
      const QByteArray bytes = file.readAll();
      // The scale 1 file holds the built-in picture itself; the files for scales 2 and 3 must
      // match SharperPicture.
      const std::string_view builtIn = scale == 1 ? picture : SharperPicture(picture, scale);
      QVERIFY2(
          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())) == builtIn,
          name.c_str());
    }
  }
  // The icon, the empty picture and a bare six-byte header get no file name.
  for (const std::string_view other : {ProgramIcon(), EmptyPicture(), std::string_view("GIF89a")})
    QVERIFY(PictureFileName(other, 1).empty());
  // Scales outside 1 to 3 get no file name either.
  for (int scale : {0, 4}) QVERIFY(PictureFileName(MarkRight(), scale).empty());
}

// Runs the slots under a QCoreApplication, so decoding the pictures needs no display.
QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
