// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include "fatal_box.h"

#include <cstdlib>
#include <string>

namespace {

RuntimeErrorHook errorHook = nullptr;

}  // namespace

std::string RuntimeErrorText(RuntimeErrorCode code, std::string_view message) {
  std::string text = "运行时出错!\n\n";
  if (code != RuntimeErrorCode::kNone) {
    text += "错误代码：" + std::to_string(static_cast<std::int32_t>(code)) + "\n\n";
  }
  text += "错误信息：";
  text += message;
  return text;
}

void SetRuntimeErrorHook(RuntimeErrorHook hook) {
  errorHook = hook;
}

void RuntimeError(RuntimeErrorCode code, std::string_view message) {
  const std::string text = RuntimeErrorText(code, message);
  if (errorHook != nullptr) {
    errorHook(code, text);
  } else {
    ShowFatalBox(text);
  }
  // The exit hook must not run after a fatal error.
  std::_Exit(-1);
}
