// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"
#include "drill/state.h"
#include "forms/main_form.h"
#include "startup.h"
#include "toolkit/form.h"
#ifdef _WIN32
#include "parent_console.h"
#endif

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <span>

int main(int argc, char* argv[]) {
  // argv[0] is skipped; Qt's own options are only checked here and stay in argv for QApplication
  // to take later.
  const CommandLine commandLine =
      ParseCommandLine(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
#ifdef _WIN32
  // Only the text-printing actions attach to a console, so a normal start opens none.
  if (commandLine.action != CommandLineAction::kRun) UseParentConsole();
#endif
  switch (commandLine.action) {
    case CommandLineAction::kHelp:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case CommandLineAction::kVersion:
      std::puts("tavrin " TAVRIN_VERSION);
      return 0;
    case CommandLineAction::kError:
      std::fprintf(stderr, "tavrin: %s\nTry 'tavrin --help' for more information.\n",
                   commandLine.error.c_str());
      // Exit status 2 marks a bad command line, apart from 0 for help and version.
      return 2;
    case CommandLineAction::kRun:
      break;
  }
  // Runs before QApplication is made, so a missing display is reported in one line instead of Qt's
  // own abort.
  ExpectDisplay(commandLine.choosesPlatform);
  QApplication app(argc, argv);
  DescribeApplication();
  AllocateCopySlots();
  std::atexit(ReleaseCopySlots);  // runs once after the loop; a fatal error skips it
  LoadWindow(MainForm());
  return RunMessageLoop();
}
