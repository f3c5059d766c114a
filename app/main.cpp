// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/state.h"
#include "startup.h"
#include "toolkit/form.h"
#include "windows/main_form.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
  ExpectDisplay();
  QApplication app(argc, argv);
  DescribeApplication();
  AllocateCopySlots();
  std::atexit(ReleaseCopySlots);  // runs once after the loop; a fatal error skips it
  LoadWindow(MainForm());
  return RunMessageLoop();
}
