// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/convert.h"

#include <QTest>

// Both conversions are pure functions, so each test is a table of inputs and the exact result
// expected.
class TestConvert : public QObject {
  Q_OBJECT

 private slots:
  void textToInteger_data();
  void textToInteger();
  void numberText_data();
  void numberText();
};

// The rows show how TextToInteger reads: it skips leading white space (ideographic space too),
// takes at most one sign, ASCII or full-width, then decimal digits of either width, and stops at
// the first other character. No digits gives 0.
void TestConvert::textToInteger_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("expected");

  QTest::newRow("empty") << QByteArray("") << 0;
  QTest::newRow("plain") << QByteArray("12") << 12;
  QTest::newRow("fraction stops at the point") << QByteArray("3.9") << 3;
  QTest::newRow("trailing letter") << QByteArray("7a") << 7;
  QTest::newRow("exponent is not read") << QByteArray("1e3") << 1;
  // The leading 0 is read as a digit and the x ends the number, so the result is 0, not 31.
  QTest::newRow("hex prefix stops at x") << QByteArray("0x1F") << 0;
  QTest::newRow("letters only") << QByteArray("abc") << 0;
  QTest::newRow("sign then space") << QByteArray("- 5") << 0;
  QTest::newRow("minus") << QByteArray("-5") << -5;
  QTest::newRow("plus") << QByteArray("+8") << 8;
  QTest::newRow("two signs") << QByteArray("--5") << 0;
  QTest::newRow("leading spaces and tabs") << QByteArray(" \t\n 42") << 42;
  QTest::newRow("space inside ends the number") << QByteArray("1 2") << 1;
  QTest::newRow("decimal twelve") << QByteArray("12.0") << 12;
  QTest::newRow("twelve with letters") << QByteArray("12abc") << 12;
  QTest::newRow("full-width five") << QByteArray("５") << 5;
  QTest::newRow("full-width twelve") << QByteArray("１２") << 12;
  QTest::newRow("full-width minus") << QByteArray("－３") << -3;
  QTest::newRow("full-width plus") << QByteArray("＋９") << 9;
  QTest::newRow("full-width point") << QByteArray("７．５") << 7;
  QTest::newRow("ideographic space skipped") << QByteArray("\u3000\u30006") << 6;
  QTest::newRow("mixed widths") << QByteArray("1２") << 12;
  QTest::newRow("wave dash is no digit") << QByteArray("～3") << 0;
  QTest::newRow("star is no digit") << QByteArray("★3") << 0;
  QTest::newRow("other CJK ends it") << QByteArray("3个") << 3;
  // The literal is split because a hex escape takes every hex digit after it: "\xff5" would be one
  // escape, not a bad byte followed by 5.
  QTest::newRow("malformed byte ends it") << QByteArray(
                                                 "4\xff"
                                                 "5")
                                          << 4;
  // An overlong encoding of a digit does not count as a digit, and neither does an incomplete
  // sequence, so these rows read no digits and give 0.
  QTest::newRow("overlong digit is not a digit") << QByteArray("\xc0\xb1") << 0;
  QTest::newRow("overlong full-width digit") << QByteArray("\xf0\x8f\xbc\x91") << 0;
  QTest::newRow("truncated sequence") << QByteArray("\xef\xbc") << 0;
  QTest::newRow("largest int") << QByteArray("2147483647") << 2147483647;
  // The result is written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
  // Overflow wraps modulo 2^32 and is then read as signed.
  QTest::newRow("one past wraps") << QByteArray("2147483648") << (-2147483647 - 1);
  QTest::newRow("smallest int") << QByteArray("-2147483648") << (-2147483647 - 1);
  QTest::newRow("2^32 wraps to 0") << QByteArray("4294967296") << 0;
  // 4294967303 is 2^32 + 7, so wrapping leaves 7.
  QTest::newRow("2^32 + 7 wraps to 7") << QByteArray("4294967303") << 7;
  QTest::newRow("forty digits wrap")
      << QByteArray("1234567890123456789012345678901234567890") << -834729262;
}

void TestConvert::textToInteger() {
  QFETCH(QByteArray, text);
  QFETCH(int, expected);
  // The string_view takes an explicit length, so the bytes, malformed ones included, go in exactly
  // as stored.
  QCOMPARE(TextToInteger(std::string_view(text.constData(), text.size())), expected);
}

void TestConvert::numberText_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("expected");

  // Whole values print without a decimal point. Up to thirteen significant digits print in full;
  // fourteen switch to exponent form with thirteen significant digits.
  QTest::newRow("whole double") << 7.0 << "7";
  QTest::newRow("error count plus one") << 20.0 << "20";
  QTest::newRow("zero") << 0.0 << "0";
  QTest::newRow("negative") << -3.0 << "-3";
  QTest::newRow("past 32 bits") << 2147483648.0 << "2147483648";
  QTest::newRow("thirteen digits") << 1234567890123.0 << "1234567890123";
  QTest::newRow("fourteen digits go exponential") << 12345678901234.0 << "1.234567890123e+13";
  QTest::newRow("fraction") << 0.5 << "0.5";
}

void TestConvert::numberText() {
  QFETCH(double, value);
  QFETCH(QString, expected);
  QCOMPARE(QString::fromStdString(NumberText(value)), expected);
}

// No application object is needed, since nothing here draws.
QTEST_APPLESS_MAIN(TestConvert)
#include "tst_convert.moc"
