// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_window.h"

#include <QApplication>

// The floor window as a program of its own, for start-up timing.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  FloorWindow window;
  window.ShowQuestion(0, 2, 3);
  window.show();
  return QApplication::exec();
}
