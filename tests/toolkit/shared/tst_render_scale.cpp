// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picture_scales.h"

#include <QTest>

#include <limits>

// Both bindings, and the site's start script through the numbers written into
// it, pick the render with RenderScale; densities lie either side of each
// change of render.
class RenderScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void scaleForDensity_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("scale");
    QTest::newRow("below 1") << 0.5 << 1;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("just above 1, within the slack") << 1.049 << 1;
    QTest::newRow("past the slack above 1") << 1.051 << 2;
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("2.03, within the slack") << 2.03 << 2;
    QTest::newRow("just within the slack above 2") << 2.049 << 2;
    QTest::newRow("past the slack above 2") << 2.051 << 3;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("denser than the largest render") << 4.5 << 3;
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 3;
  }
  void scaleForDensity() {
    QFETCH(double, density);
    QFETCH(int, scale);
    QCOMPARE(RenderScale(density), scale);
  }
};

QTEST_APPLESS_MAIN(RenderScaleTest)
#include "tst_render_scale.moc"
