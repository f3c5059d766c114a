// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "program_assets.h"

#include <QApplication>
#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

[[noreturn]] void StartupFailed(const QByteArray& reason) {
  std::fprintf(stderr,
               "tavrin: 载入启动窗口失败: %s; run it under a virtual display: xvfb-run -a tavrin\n",
               reason.constData());
  std::fflush(stderr);
  std::_Exit(-1);
}

// Qt reports a display it cannot open as a fatal message and then aborts.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtFatalMsg) {
    StartupFailed("cannot open the display (DISPLAY=" + qgetenv("DISPLAY") + ")");
  }
  previousHandler(type, context, message);
}

}  // namespace

void ExpectDisplay([[maybe_unused]] bool platformChosen) {
#ifndef Q_OS_WIN
  // Windows always has its desktop; elsewhere a display is named by the environment.
  if (!platformChosen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    StartupFailed("no display (DISPLAY is not set)");
  }
#endif
  previousHandler = qInstallMessageHandler(StartupMessageHandler);
}

void DescribeApplication() {
  qInstallMessageHandler(previousHandler);
  QApplication::setApplicationName("tavrin");
  QApplication::setApplicationVersion(TAVRIN_VERSION);
  QApplication::setDesktopFileName("org.example.tavrin");
  InstallProgramAssets();
}
