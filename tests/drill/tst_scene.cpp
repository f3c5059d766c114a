// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"
#include "drill/scene.h"
#include "drill/state.h"
#include "support/fatal_error.h"
#include "support/main_window.h"
#include "support/test_main.h"
#include "support/widgets.h"

#include <QAccessible>
#include <QTest>

#include <vector>

// Each test runs between init, which loads the main window, and cleanup, which closes it, so
// drillState always starts from the question the freshly loaded window shows.
class TestScene : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpLikeTheProgram(); }
  void init() { QVERIFY(LoadMainWindow()); }
  void cleanup() { QVERIFY(CloseMainWindow()); }

  void firstQuestionUsesTheInitialRange();
  void geometry_data();
  void geometry();
  void copiesStackBetweenBackdropAndCover();
  void longRunKeepsOnlyTheCurrentCopies();
  void pictures_data();
  void pictures();
  void screenReaderHearsTheGroups_data();
  void screenReaderHearsTheGroups();
};

namespace {

// QByteArray::fromRawData does not copy, so the bytes must outlive the call; QImage::fromData
// decodes them at once and gives a null image when they cannot be decoded.
QImage Decoded(std::string_view bytes) {
  return QImage::fromData(
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// GetNumber returns a double; the cast truncates it to whole pixels.
int Left(ControlRef ref) {
  return static_cast<int>(GetNumber(ref, Property::kLeft));
}
int Width(ControlRef ref) {
  return static_cast<int>(GetNumber(ref, Property::kWidth));
}
bool Visible(ControlRef ref) {
  return GetNumber(ref, Property::kVisible) != 0;
}

// Slot indexes from 1, so this collects slots 1..count in order; a count of 0 gives an empty
// vector.
std::vector<ControlRef> Copies(std::vector<ControlRef>& array, int count) {
  std::vector<ControlRef> copies;
  for (int i = 1; i <= count; ++i) copies.push_back(Slot(array, i));
  return copies;
}

// findChildren searches all descendants, and each picture box adds the bool 1, so the copies made
// for a question are counted along with the designed boxes.
int PictureBoxCount() {
  int count = 0;
  for (const QWidget* widget : Widget(kMainWindow)->findChildren<QWidget*>()) {
    count += KindOf(*widget) == ControlKind::kPictureBox;
  }
  return count;
}

}  // namespace

// Right after loading, the range is 5, both groups together fit in it, and every first-group copy
// is visible while the designed picture box 图片框_数1图1 stays hidden.
void TestScene::firstQuestionUsesTheInitialRange() {
  QCOMPARE(drillState.rangeMax, 5);
  QVERIFY(drillState.firstCount + drillState.secondCount <= 5);
  for (ControlRef copy : Copies(drillState.firstCopies, drillState.firstCount))
    QVERIFY(Visible(copy));
  QCOMPARE(GetNumber(Ref(MainControl::图片框_数1图1), Property::kVisible), 0.0);
}

void TestScene::geometry_data() {
  QTest::addColumn<int>("rangeMax");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("b");
  QTest::addColumn<int>("coverWidth");
  QTest::addColumn<int>("braceWidth");
  QTest::addColumn<QString>("total");
  QTest::addColumn<int>("totalLeft");

  // Worked numbers for 3 + 4: the first lefts are 8, 35, 62; the second group starts at 8 + 2*27 +
  // 50 = 112; the cover spans 2*27 + 28 = 82; the brace reaches from 8 to the last copy's right
  // edge, 112 + 3*27 + 28 - 8 = 213. Every row's totalLeft fits 8 + braceWidth/2 - 32, e.g. 8 +
  // 106 - 32 = 82.
  QTest::newRow("brace 3 + 4") << 7 << 1 << 3 << 4 << 82 << 213 << "7" << 82;
  QTest::newRow("sum 3 + 4 moves hidden parts too") << 9 << 0 << 3 << 4 << 82 << 213 << "7" << 82;
  QTest::newRow("single first picture") << 5 << 1 << 1 << 1 << 28 << 78 << "2" << 15;
  // Both range-20 rows put the last copy's right edge exactly at 572, the bound checked at the end
  // of the test.
  QTest::newRow("19 + 1 at range 20") << 20 << 1 << 19 << 1 << 514 << 564 << "20" << 258;
  QTest::newRow("1 + 19 at range 20") << 20 << 0 << 1 << 19 << 28 << 564 << "20" << 258;
}

void TestScene::geometry() {
  QFETCH(int, rangeMax);
  QFETCH(int, mode);
  QFETCH(int, a);
  QFETCH(int, b);
  QFETCH(int, coverWidth);
  QFETCH(int, braceWidth);
  QFETCH(QString, total);
  QFETCH(int, totalLeft);

  // Start from another question so that the clearing runs first.
  QVERIFY(ShowQuestion(20, 1 - mode, 5, 6));
  QVERIFY(ShowQuestion(rangeMax, mode, a, b));

  const auto first = Copies(drillState.firstCopies, a);
  const auto second = Copies(drillState.secondCopies, b);
  for (int i = 0; i < a; ++i) {
    // Copies are 28 wide but only 27 apart, so neighbours overlap by one pixel.
    QCOMPARE(Left(first[i]), 8 + i * 27);
    QCOMPARE(GetNumber(first[i], Property::kTop), 8.0);
    QCOMPARE(Width(first[i]), 28);
    // Tags restart at 1 in each group, so both groups share the tags 1..n.
    QCOMPARE(GetText(first[i], Property::kTag), std::to_string(i + 1));
    QVERIFY(Visible(first[i]));
  }
  // The second group starts 50 to the right of the first group's last copy, leaving 22 pixels
  // after that copy's right edge.
  const int secondStart = 8 + (a - 1) * 27 + 50;
  // The second group's template moves with the layout even though only the copies are checked for
  // visibility.
  QCOMPARE(Left(kSecondTemplate), secondStart);
  for (int j = 0; j < b; ++j) {
    QCOMPARE(Left(second[j]), secondStart + j * 27);
    QCOMPARE(GetNumber(second[j], Property::kTop), 8.0);
    QCOMPARE(GetText(second[j], Property::kTag), std::to_string(j + 1));
    QVERIFY(Visible(second[j]));
  }
  QCOMPARE(Width(kCover), coverWidth);
  QCOMPARE(Width(kBrace), braceWidth);
  QCOMPARE(Left(kCover), 8);
  QCOMPARE(Left(kBrace), 8);
  QCOMPARE(QString::fromStdString(GetText(kTotal, Property::kCaption)), total);
  QCOMPARE(Left(kTotal), totalLeft);
  // The brace, cover and total are shown only in brace mode, yet the sum rows still check their
  // widths and places.
  for (ControlRef part : {kBrace, kCover, kTotal}) QCOMPARE(Visible(part), mode != 0);
  QVERIFY(Left(second.back()) + 28 <= 572);
}

void TestScene::copiesStackBetweenBackdropAndCover() {
  QVERIFY(ShowQuestion(20, 1, 6, 7));
  // A parent's children list is in stacking order, so a larger index means drawn higher.
  const QObjectList stack = Widget(kMainWindow)->children();  // bottom first
  auto level = [&](ControlRef ref) { return static_cast<int>(stack.indexOf(Widget(ref))); };
  const int backdrop = level(Ref(MainControl::标签_遮住数1图片1));
  const int lowestCover = std::min({level(kCover), level(kBrace), level(kTotal)});
  std::vector<ControlRef> copies = Copies(drillState.firstCopies, 6);
  for (ControlRef copy : Copies(drillState.secondCopies, 7)) copies.push_back(copy);
  for (ControlRef copy : copies) {
    QVERIFY(level(copy) > backdrop);
    QVERIFY(level(copy) < lowestCover);
  }
  // Each later copy lies above the earlier ones of its group.
  for (int i = 1; i < 6; ++i) QVERIFY(level(copies[i]) > level(copies[i - 1]));
}

void TestScene::longRunKeepsOnlyTheCurrentCopies() {
  // Subtracting the current copies leaves the boxes that exist without any question.
  const int designedBoxes = PictureBoxCount() - drillState.firstCount - drillState.secondCount;
  SelectRange(20);
  // After 1000 questions the count must match again, so each question has to delete its
  // predecessor's copies rather than keep or hide them.
  for (int n = 0; n < 1000; ++n) NextQuestion();
  QCOMPARE(PictureBoxCount(), designedBoxes + drillState.firstCount + drillState.secondCount);
  // Every tag from 1 up belongs to the current question and to nothing more.
  const int most = std::max(drillState.firstCount, drillState.secondCount);
  // FindByTag must find tags 1..most and throw FatalError one past them, so no older copy still
  // carries a tag.
  for (int t = 1; t <= most; ++t) FindByTag(WindowId::kMain, t);
  QVERIFY_THROWS_EXCEPTION(FatalError, FindByTag(WindowId::kMain, most + 1));
}

void TestScene::pictures_data() {
  QTest::addColumn<int>("fruitKind");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("firstPicture");   // 0 template, k set A
  QTest::addColumn<int>("secondPicture");  // 0 template, k set A, -k set B
  // What a screen reader calls each picture of the group.
  QTest::addColumn<QString>("firstName");
  QTest::addColumn<QString>("secondName");

  // Empty: the covered group, whose size is the answer, goes unnamed.
  QTest::newRow("sum before any change") << 0 << 0 << 0 << 0 << "黄瓜"
                                         << "黄瓜";
  QTest::newRow("brace before any change") << 0 << 1 << 0 << 0 << ""
                                           << "黄瓜";
  QTest::newRow("sum with corn") << 1 << 0 << 1 << 1 << "玉米"
                                 << "玉米";
  QTest::newRow("brace with banana") << 2 << 1 << 0 << -2 << ""
                                     << "被划掉的香蕉";
  QTest::newRow("brace with cucumber") << 4 << 1 << 0 << -4 << ""
                                       << "被划掉的黄瓜";
  QTest::newRow("sum with carrot") << 3 << 0 << 3 << 3 << "胡萝卜"
                                   << "胡萝卜";
}

void TestScene::pictures() {
  QFETCH(int, fruitKind);
  QFETCH(int, mode);
  QFETCH(int, firstPicture);
  QFETCH(int, secondPicture);
  QFETCH(QString, firstName);
  QFETCH(QString, secondName);

  // A picture code of 0 selects the template, positive k selects set A entry k, and negative -k
  // selects set B entry k, matching the data columns.
  auto expected = [](int picture) {
    const std::string_view bytes = picture == 0  ? TemplatePicture()
                                   : picture > 0 ? PictureSetA(picture)
                                                 : PictureSetB(-picture);
    return Decoded(bytes);
  };
  auto shown = [](ControlRef copy) { return PictureOf(copy); };

  // The fruit kind is set before ShowQuestion so the copies it creates take that kind's picture.
  drillState.fruitKind = fruitKind;
  QVERIFY(ShowQuestion(10, mode, 2, 3));
  // The first picture of a group tells the group and its size, the others only the fruit.
  QStringList firstNames{firstName.isEmpty() ? "" : "第一组：2个" + firstName, firstName};
  // The second group is always named, and only its first copy gets the label with the count of 3.
  QStringList secondNames{"第二组：3个" + secondName, secondName, secondName};
  const std::vector<ControlRef> first = Copies(drillState.firstCopies, 2);
  const std::vector<ControlRef> second = Copies(drillState.secondCopies, 3);
  for (std::size_t i = 0; i < first.size(); ++i) {
    QCOMPARE(shown(first[i]), expected(firstPicture));
    QCOMPARE(Widget(first[i])->accessibleName(), firstNames[i]);
  }
  for (std::size_t i = 0; i < second.size(); ++i) {
    QCOMPARE(shown(second[i]), expected(secondPicture));
    QCOMPARE(Widget(second[i])->accessibleName(), secondNames[i]);
  }
}

void TestScene::screenReaderHearsTheGroups_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("b");
  QTest::addColumn<QStringList>("heard");
  QTest::addColumn<QStringList>("notHeard");

  // In sum mode both counts are read out and the total is asked; in brace mode the first count is
  // hidden and the total of 7 is given.
  QTest::newRow("sum") << 0 << 2 << 3 << QStringList{"第一组2个", "第二组3个", "一共几个"}
                       << QStringList{"未知"};
  QTest::newRow("brace") << 1 << 3 << 4 << QStringList{"未知数量", "第二组4个", "一共7个"}
                         << QStringList{"第一组3个"};
}

void TestScene::screenReaderHearsTheGroups() {
  QFETCH(int, mode);
  QFETCH(int, a);
  QFETCH(int, b);
  QFETCH(QStringList, heard);
  QFETCH(QStringList, notHeard);
  // A range of 10 fits both rows, since 3 + 4 = 7.
  QVERIFY(ShowQuestion(10, mode, a, b));
  QAccessibleInterface* box =
      QAccessible::queryAccessibleInterface(Widget(Ref(MainControl::编辑框_数和)));
  QVERIFY(box != nullptr);
  const QString spoken = box->text(QAccessible::Description);
  for (const QString& words : heard) QVERIFY2(spoken.contains(words), qPrintable(spoken));
  // The covered group's size is the answer: it must not be read out.
  for (const QString& words : notHeard) QVERIFY2(!spoken.contains(words), qPrintable(spoken));
  QAccessibleInterface* cover = QAccessible::queryAccessibleInterface(Widget(kCover));
  // The cover, which hides the answer group, is announced only as a question mark.
  QCOMPARE(cover->text(QAccessible::Name), "？");
}

TAVRIN_TEST_MAIN(TestScene)
#include "tst_scene.moc"
