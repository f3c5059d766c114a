// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font/faces.h"
#include "font_weight.h"

#include <QTest>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Appends the low count bytes of value, most significant first, e.g. 0x1234 with count 2 appends
// 0x12 then 0x34.
void Append(std::string& bytes, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct Table {
  std::string tag;
  std::string content;
};

// A font file of the given tables; `claimedTables` above their number makes
// the directory run past the end.
std::string FontFile(std::string_view signature, const std::vector<Table>& tables,
                     std::size_t claimedTables = 0) {
  std::string bytes(signature);
  // The table count; a claimedTables larger than the real number makes the directory claim entries
  // that the file does not hold.
  Append(bytes, static_cast<std::uint32_t>(std::max(claimedTables, tables.size())), 2);
  // Six zero bytes complete the 12-byte header after the 4-byte signature and the 2-byte count.
  bytes += std::string(6, '\0');
  // Table data starts after the 12-byte header and one 16-byte directory entry per table, e.g.
  // with two tables the first table's data begins at 44.
  std::uint32_t offset = static_cast<std::uint32_t>(12 + 16 * tables.size());
  for (const Table& table : tables) {
    bytes += table.tag;
    // Each entry is the 4-byte tag, a zero checksum, the data offset and the data length.
    Append(bytes, 0, 4);
    Append(bytes, offset, 4);
    Append(bytes, static_cast<std::uint32_t>(table.content.size()), 4);
    offset += static_cast<std::uint32_t>(table.content.size());
  }
  for (const Table& table : tables) bytes += table.content;
  return bytes;
}

// The start of an OS/2 table: version, average width, then the weight.
std::string Os2(std::uint32_t weight, std::size_t length = 96) {
  std::string table;
  Append(table, 4, 2);
  Append(table, 500, 2);
  Append(table, weight, 2);
  // Pads to 96 bytes by default or cuts the table to length; the weight takes bytes 4 and 5, so 6
  // bytes keep it and 5 cut it in half.
  table.resize(length, '\0');
  return table;
}

const std::string kOtto = "OTTO";
// Built with an explicit length of 4, since a string taken from the pointer alone would stop at
// the first zero byte.
const std::string kTrueType("\0\1\0\0", 4);
const Table kHead{"head", std::string(54, '\0')};

}  // namespace

class FontWeightTest : public QObject {
  Q_OBJECT

 private slots:
  void weightOfTheFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<int>>("weight");
    const auto add = [](const char* name, const std::string& bytes, std::optional<int> weight) {
      QTest::newRow(name) << QByteArray::fromStdString(bytes) << weight;
    };
    const std::vector<std::string_view> faces = ProgramFontFaces();
    // The program's own built-in faces must read as regular 400 and bold 700.
    add("the program's regular face", std::string(faces.at(0)), 400);
    add("the program's bold face", std::string(faces.at(1)), 700);
    add("CFF outlines, bold", FontFile(kOtto, {kHead, {"OS/2", Os2(700)}}), 700);
    add("TrueType outlines, thin", FontFile(kTrueType, {{"OS/2", Os2(100)}, kHead}), 100);
    add("Apple TrueType, black", FontFile("true", {{"OS/2", Os2(900)}}), 900);
    // A missing OS/2 table, a weight of 0 and one above 1000 all fall back to 400 rather than
    // giving no weight.
    add("no OS/2 table", FontFile(kOtto, {kHead}), 400);
    add("weight 0", FontFile(kOtto, {{"OS/2", Os2(0)}}), 400);
    add("weight above 1000", FontFile(kOtto, {{"OS/2", Os2(1001)}}), 400);
    add("OS/2 just long enough", FontFile(kOtto, {{"OS/2", Os2(300, 6)}}), 300);
    // Bytes that cannot be read as a font give no weight at all, rather than a fallback.
    add("empty", "", std::nullopt);
    add("no font at all", "not a font, only some text", std::nullopt);
    add("signature alone", kOtto, std::nullopt);
    add("WOFF2, which the program does not build in", "wOF2" + std::string(40, '\0'), std::nullopt);
    add("directory past the end", FontFile(kOtto, {kHead}, 4000), std::nullopt);
    add("OS/2 too short for the weight", FontFile(kOtto, {{"OS/2", Os2(700, 5)}}), std::nullopt);
    // Dropping the last 50 bytes cuts into the OS/2 table while its directory entry still claims
    // 96 bytes.
    std::string cut = FontFile(kOtto, {{"OS/2", Os2(700)}});
    cut.resize(cut.size() - 50);
    add("OS/2 past the end of the file", cut, std::nullopt);
  }
  void weightOfTheFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<int>, weight);
    // The view points into bytes, which stays alive for the whole call.
    QCOMPARE(FontFaceWeight(std::string_view(bytes.constData(), bytes.size())), weight);
  }
};

QTEST_APPLESS_MAIN(FontWeightTest)
#include "tst_font_weight.moc"
