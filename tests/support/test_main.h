// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>

// The application of the Qt tests that show widgets. An exception thrown by an
// event handler (a FatalError from the fatal-error hook, or any other) would
// escape Qt's event dispatch and end the whole test program; here it fails the
// test function that is running, and the next ones still run.
class TestApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

// QTEST_MAIN on TestApplication.
#define TAVRIN_TEST_MAIN(TestObject)         \
  int main(int argc, char* argv[]) {         \
    TestApplication app(argc, argv);         \
    app.setAttribute(Qt::AA_Use96Dpi, true); \
    TestObject test;                         \
    QTEST_SET_MAIN_SOURCE_PATH               \
    return QTest::qExec(&test, argc, argv);  \
  }
