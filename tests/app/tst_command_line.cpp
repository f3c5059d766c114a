// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Runs the built program as a user would, without any display: the command line must be
// answered before a display is needed, and no answer may open a window or the web page.
class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void answersWithoutADisplay_data();
  void answersWithoutADisplay();
  void qtPlatformOptionStandsInForTheDisplay();

 private:
  QProcess* Start(const QStringList& arguments);

  QTemporaryDir home_;
  QString openedLog_;
};

void TestCommandLine::initTestCase() {
  QVERIFY(home_.isValid());
  // A stand-in for the desktop's opener records any page the program would hand over.
  QVERIFY(QDir(home_.path()).mkdir("bin"));
  openedLog_ = home_.filePath("opened");
  QFile opener(home_.filePath("bin/xdg-open"));
  QVERIFY(opener.open(QIODevice::WriteOnly));
  opener.write(QByteArray("#!/bin/sh\nprintf '%s\\n' \"$*\" >>'") + openedLog_.toUtf8() + "'\n");
  opener.close();
  QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
}

namespace {

// Whether the process comes to rest: alive, asleep and given no processor time over a few looks
// in a row, as a program is that waits in its event loop. False once it has ended, or when it
// has not rested within 20 s. Linux only: read from /proc.
bool ComesToRest(QProcess& process) {
  constexpr int kQuietLooks = 5;  // 50 ms apart
  QElapsedTimer clock;
  clock.start();
  QByteArray lastTimes;
  int quietLooks = 0;
  while (clock.elapsed() < 20000) {
    if (process.waitForFinished(50)) return false;
    QFile stat(QString("/proc/%1/stat").arg(process.processId()));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // After the command name in parentheses: the state, ..., user and system time at 11, 12.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return false;
    const QByteArray times = fields[11] + ' ' + fields[12];
    quietLooks = fields[0] == "S" && times == lastTimes ? quietLooks + 1 : 0;
    if (quietLooks == kQuietLooks) return true;
    lastTimes = times;
  }
  return false;
}

}  // namespace

QProcess* TestCommandLine::Start(const QStringList& arguments) {
  auto* process = new QProcess(this);
  QProcessEnvironment environment;
  environment.insert("PATH", home_.filePath("bin") + ":/usr/bin:/bin");
  environment.insert("HOME", home_.path());
  environment.insert("LANG", "C.UTF-8");
  environment.insert("ASAN_OPTIONS", "detect_leaks=0");
  process->setProcessEnvironment(environment);
  process->start(TAVRIN_PROGRAM, arguments);
  return process;
}

void TestCommandLine::answersWithoutADisplay_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");  // the whole of stdout, as a pattern
  QTest::addColumn<QString>("err");  // the whole of stderr, as a pattern

  const QString usage = "Usage: tavrin \\[OPTION\\]\\.\\.\\. \\[QT OPTION\\]\\.\\.\\.\\n(.*\\n)+";
  const QString version = "tavrin 2\\.0\\.0\\n";
  const auto error = [](const QString& what) {
    return "tavrin: " + what + "\\nTry 'tavrin --help' for more information\\.\\n";
  };

  QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
  QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
  QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
  QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
  QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << 0 << usage << "";
  QTest::newRow("help after a Qt option and its value")
      << QStringList{"-platform", "xcb", "-reverse", "--style=fusion", "--help"} << 0 << usage
      << "";
  QTest::newRow("unknown long option")
      << QStringList{"--frobnicate"} << 2 << "" << error("unknown option '--frobnicate'");
  QTest::newRow("unknown option beside --help")
      << QStringList{"--help", "-x"} << 2 << "" << error("unknown option '-x'");
  QTest::newRow("value joined to an option that takes none")
      << QStringList{"-reverse=1"} << 2 << "" << error("unknown option '-reverse=1'");
  QTest::newRow("version with a value")
      << QStringList{"--version=2"} << 2 << "" << error("unknown option '--version=2'");
  QTest::newRow("Qt option missing its value") << QStringList{"--version", "-platform"} << 2 << ""
                                               << error("option '-platform' needs a value");
  QTest::newRow("plain argument") << QStringList{"sums.txt"} << 2 << ""
                                  << error("unexpected argument 'sums\\.txt'");
  QTest::newRow("lone dash") << QStringList{"-"} << 2 << "" << error("unexpected argument '-'");
  QTest::newRow("no arguments still needs a display")
      << QStringList{} << 255 << ""
      << "tavrin: 载入启动窗口失败: no display \\(DISPLAY is not set\\); run it under a virtual "
         "display: xvfb-run -a tavrin\\n";
}

void TestCommandLine::answersWithoutADisplay() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);

  QProcess* process = Start(arguments);
  QVERIFY2(process->waitForFinished(20000), "the program did not end within 20 s");
  QCOMPARE(process->exitStatus(), QProcess::NormalExit);
  const QString stdOut = QString::fromUtf8(process->readAllStandardOutput());
  const QString stdErr = QString::fromUtf8(process->readAllStandardError());
  QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(),
           qPrintable("stdout: " + stdOut));
  QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
           qPrintable("stderr: " + stdErr));
  QCOMPARE(process->exitCode(), exitCode);
  QVERIFY2(!QFile::exists(openedLog_), "a web page was opened");
}

// -platform chooses where the window goes, so the program must not ask for DISPLAY; it then
// shows its window and waits for events until it is ended.
void TestCommandLine::qtPlatformOptionStandsInForTheDisplay() {
  QProcess* process = Start({"-platform", "offscreen"});
  QVERIFY(process->waitForStarted(10000));
  const bool rests = ComesToRest(*process);
  const bool ended = process->state() == QProcess::NotRunning;
  const QString stdErr = QString::fromUtf8(process->readAllStandardError());
  if (!ended) {
    process->kill();
    process->waitForFinished(10000);
  }
  QVERIFY2(!ended, qPrintable(QString("ended with %1: %2").arg(process->exitCode()).arg(stdErr)));
  QVERIFY2(rests, "still busy after 20 s");
  QVERIFY2(!stdErr.contains("DISPLAY"), qPrintable(stdErr));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
