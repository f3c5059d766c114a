// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binding_errors.h"

#include "form_rows.h"
#include "toolkit/toolkit.h"

#include <cstdio>
#include <string>

void FailWindowNotLoaded() {
  RuntimeError(RuntimeErrorCode::kWindowNotLoaded, "窗口未载入");
}

void FailNoSuchControl() {
  RuntimeError(RuntimeErrorCode::kNone, "未找到指定的组件");
}

void FailTypeMismatch() {
  RuntimeError(RuntimeErrorCode::kTypeMismatch, "数据或数组类型不匹配");
}

void FailTagNotFound() {
  RuntimeError(RuntimeErrorCode::kTagNotFound, "未找到指定标记的组件");
}

void FailBadPropertyValue() {
  RuntimeError(RuntimeErrorCode::kNone, "无效的属性值");
}

void FailItemIndexBelow() {
  RuntimeError(RuntimeErrorCode::kIndexBelow, "组合框项目索引必须大于等于0");
}

void FailItemIndexAbove() {
  RuntimeError(RuntimeErrorCode::kIndexAbove, "组合框项目索引超出定义范围");
}

void FailBadPicture() {
  RuntimeError(RuntimeErrorCode::kNone, "无效的图片");
}

void FailStartupWindow() {
  RuntimeError(RuntimeErrorCode::kStartupWindow, "载入启动窗口失败");
}

void FailLoadWindow() {
  RuntimeError(RuntimeErrorCode::kNone, "载入窗口失败");
}

void CheckFormOrFail(const Form& form, bool startup) {
  const std::string fault = FormFault(form);
  if (fault.empty()) return;
  std::fprintf(stderr, "form %d cannot be loaded: %s\n", static_cast<int>(form.window.id),
               fault.c_str());
  if (startup) FailStartupWindow();
  FailLoadWindow();
}
