// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

RuntimeErrorHook errorHook = nullptr;

}  // namespace

void SetRuntimeErrorHook(RuntimeErrorHook hook) {
  errorHook = hook;
}

void RuntimeError(RuntimeErrorCode code, std::string_view message) {
  const std::string text = RuntimeErrorText(code, message);
  if (errorHook != nullptr) {
    errorHook(code, text);
  } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  // The exit hook must not run after a fatal error.
  std::_Exit(-1);
}
