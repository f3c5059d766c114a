// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fatal_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>

void ShowFatalBox(const std::string& text) {
  // A QCoreApplication alone cannot show widgets, so the box is made only when the instance is a
  // QApplication; otherwise the text goes to stderr.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
