// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shell_recorder.h"
#include "support/test_main.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <string>
#include <vector>

// Checks where ShellOpen sends an address: to the desktop's URL handling with an http scheme
// added, or, with a hook installed, to the hook as given.
class ShellOpenTest : public QObject {
  Q_OBJECT

 public slots:
  // Stands in for the browser the desktop would start.
  void Open(const QUrl& url) { desktopOpened_ << url.toString(); }

 private slots:
  void init() {
    desktopOpened_.clear();
    ClearOpenedAddresses();
    // With this object registered for the http scheme, http URLs opened through QDesktopServices
    // land in desktopOpened_ and no browser starts.
    QDesktopServices::setUrlHandler("http", this, "Open");
  }
  void cleanup() {
    // Both the URL handler and the shell hook are cleared, so one test's setting never carries
    // into the next.
    QDesktopServices::unsetUrlHandler("http");
    SetShellOpenHook(nullptr);
  }

  void addressReachesTheDesktopOrTheHook_data() {
    QTest::addColumn<bool>("hooked");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QStringList>("hook");
    QTest::newRow("the desktop gets it with a scheme")
        << false << QStringList{"http://example.org"} << QStringList{};
    QTest::newRow("a hook gets the bare address instead")
        << true << QStringList{} << QStringList{"example.org"};
  }
  void addressReachesTheDesktopOrTheHook() {
    QFETCH(bool, hooked);
    QFETCH(QStringList, desktop);
    QFETCH(QStringList, hook);
    // The recorder keeps the addresses it receives, read back below through OpenedAddresses.
    if (hooked) InstallShellRecorder();
    ShellOpen("example.org");
    QCOMPARE(desktopOpened_, desktop);
    QStringList recorded;
    for (const std::string& address : OpenedAddresses())
      recorded << QString::fromStdString(address);
    QCOMPARE(recorded, hook);
  }

  void clearedHookHandsBackToTheDesktop() {
    InstallShellRecorder();
    // Clearing the hook right after installing it must send the next address to the desktop again,
    // with nothing recorded.
    SetShellOpenHook(nullptr);
    ShellOpen("tavrin.example.org");
    QCOMPARE(desktopOpened_, QStringList{"http://tavrin.example.org"});
    QVERIFY(OpenedAddresses().empty());
  }

 private:
  // URLs the desktop handler received, as strings, in the order they came.
  QStringList desktopOpened_;
};

TAVRIN_TEST_MAIN(ShellOpenTest)
#include "tst_shell_open.moc"
