// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of cases.h on the Qt binding, offscreen: one data row per case.

#include "cases.h"
#include "fatal_outcome.h"
#include "fixture_form.h"
#include "support/fatal_error.h"
#include "support/test_main.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTest>

#include <string>

class ConformanceTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    record = FixtureRecord{};
    InstallFatalErrorHook();
    LoadWindow(FixtureForm());
  }

  void cleanup() {
    for (const ControlRef self : {kSecondSelf, kFixtureSelf}) {
      if (IsWindowLoaded(static_cast<WindowId>(self.window))) DestroyControl(self);
    }
    QTest::qWait(0);
  }

  void conforms_data() {
    QTest::addColumn<int>("index");
    QSet<QString> names;
    for (std::size_t i = 0; i < Cases().size(); ++i) {
      const std::string name(Cases()[i].name);
      // A name twice would leave a row out of the web runner, which finds rows by name.
      QVERIFY2(!names.contains(QString::fromStdString(name)), name.c_str());
      names.insert(QString::fromStdString(name));
      QTest::newRow(name.c_str()) << static_cast<int>(i);
    }
  }
  void conforms() {
    QFETCH(int, index);
    const Case& row = Cases()[static_cast<std::size_t>(index)];
    std::string outcome;
    try {
      outcome = row.run();
    } catch (const FatalError& fatal) {
      outcome = FatalOutcome(fatal.code, fatal.what());
    }
    // Told as plain UTF-8: QCOMPARE would escape every Chinese character.
    if (outcome != row.expected) {
      QFAIL(("\n   seen:     " + outcome + "\n   expected: " + std::string(row.expected)).c_str());
    }
  }
};

TAVRIN_TEST_MAIN(ConformanceTest)
#include "tst_conformance.moc"
