// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tab_order.h"

#include <QTest>

#include <cstddef>
#include <vector>

using Order = std::vector<std::size_t>;
using Boxes = std::vector<TabStopBox>;
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(Boxes)

class TestReadingOrder : public QObject {
  Q_OBJECT

 private slots:
  void readingOrder_data();
  void readingOrder();
};

// In the board row, box 2 spans from -5 to 295 across and 0 to 100 down, holding boxes 1 and 3, so
// it comes first, then they follow left to right, and box 0 below the board comes last.
void TestReadingOrder::readingOrder_data() {
  QTest::addColumn<Boxes>("boxes");
  QTest::addColumn<Order>("order");
  // Boxes with tops 0 and 5 share the first row and go by left edge, box 1 then box 3; boxes with
  // tops 50 and 55 form the next row, box 2 then box 0.
  QTest::newRow("rows from the top, left to right in a row")
      << Boxes{{100, 50, 20, 20}, {0, 0, 20, 20}, {0, 55, 20, 20}, {50, 5, 20, 20}}
      << Order{1, 3, 2, 0};
  // A board behind a row of pictures would make one row of everything it spans.
  QTest::newRow("what lies on a board comes after the board, as part of it")
      << Boxes{{0, 200, 50, 20}, {10, 10, 20, 20}, {-5, 0, 300, 100}, {60, 10, 20, 20}}
      << Order{2, 1, 3, 0};
  // Box 2 lies in box 1, which lies in box 0, so each follows its smallest holder; box 3 lies only
  // in box 0, on box 1's row but further right, so it comes after box 1's group.
  QTest::newRow("within the smallest box that holds it")
      << Boxes{{0, 0, 200, 100}, {10, 10, 100, 50}, {20, 20, 10, 10}, {150, 10, 10, 10}}
      << Order{0, 1, 2, 3};
  // Two equal boxes keep their index order, the earlier one taken as holding the later.
  QTest::newRow("of two boxes alike, the first holds the second")
      << Boxes{{0, 0, 20, 20}, {0, 0, 20, 20}, {30, 0, 20, 20}} << Order{0, 1, 2};
  QTest::newRow("none") << Boxes{} << Order{};
}

// ScreenReadingOrder gives indexes into boxes, not the boxes themselves.
void TestReadingOrder::readingOrder() {
  QFETCH(Boxes, boxes);
  QFETCH(Order, order);
  QCOMPARE(ScreenReadingOrder(boxes), order);
}

QTEST_APPLESS_MAIN(TestReadingOrder)
#include "tst_reading_order.moc"
