// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_text.h"

#include <QTest>

class AnswerTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Only an optional leading sign and the digits right after it count: leading zeros and a plus
  // sign drop, text after the digits is ignored, a leading blank or letter leaves no digits, zero
  // in any form becomes empty text, and values clamp to the 32-bit range, e.g. 2147483648 gives
  // 2147483647.
  void normalisation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("leading zero") << "07"
                                  << "7";
    QTest::newRow("trailing minus") << "5-"
                                    << "5";
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("double zero") << "00"
                                 << "";
    QTest::newRow("lone minus") << "-"
                                << "";
    QTest::newRow("minus zero") << "-0"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("negative") << "-12"
                              << "-12";
    QTest::newRow("plus sign") << "+5"
                               << "5";
    QTest::newRow("letters") << "ab"
                             << "";
    QTest::newRow("digits then letters") << "3x"
                                         << "3";
    QTest::newRow("leading blank is no digit") << " 5"
                                               << "";
    QTest::newRow("above 32 bits") << "2147483648"
                                   << "2147483647";
    QTest::newRow("below 32 bits") << "-2147483649"
                                   << "-2147483648";
    // Even a number too long for 64 bits clamps to the 32-bit limit instead of wrapping.
    QTest::newRow("past 64 bits") << "99999999999999999999999"
                                  << "2147483647";
    QTest::newRow("past 64 bits negative") << "-99999999999999999999999"
                                           << "-2147483648";
  }
  void normalisation() {
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(QString::fromStdString(NormalizedAnswerText(text.toStdString())), normalized);
  }
};

// Only strings are compared, so no application object is created.
QTEST_APPLESS_MAIN(AnswerTextTest)
#include "tst_answer_text.moc"
