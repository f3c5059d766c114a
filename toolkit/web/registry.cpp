// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "registry.h"

#include "toolkit/toolkit.h"

#include <algorithm>

namespace {

std::vector<std::unique_ptr<WebWindow>>& Registry() {
  static std::vector<std::unique_ptr<WebWindow>> windows;
  return windows;
}

std::int32_t nextCopyId = kFirstCopyId;

[[noreturn]] void NotLoaded() {
  RuntimeError(RuntimeErrorCode::kWindowNotLoaded, "窗口未载入");
}

}  // namespace

WebWindow* FindWindow(std::int32_t id) {
  for (const auto& window : Registry()) {
    if (window->id == id) return window.get();
  }
  return nullptr;
}

WebWindow& AddWindow(std::unique_ptr<WebWindow> window) {
  Registry().push_back(std::move(window));
  return *Registry().back();
}

void RemoveWindow(std::int32_t id) {
  auto& windows = Registry();
  const auto it = std::find_if(windows.begin(), windows.end(),
                               [id](const auto& window) { return window->id == id; });
  if (it == windows.end()) return;
  (*it)->root.call<void>("remove");
  windows.erase(it);
}

bool AnyWindowLoaded() {
  return !Registry().empty();
}

const std::vector<std::unique_ptr<WebWindow>>& Windows() {
  return Registry();
}

WebControl* FindControl(WebWindow& window, std::int32_t id) {
  for (WebControl& control : window.controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

WebWindow& WindowOrFail(std::int32_t id) {
  WebWindow* window = FindWindow(id);
  if (window == nullptr) NotLoaded();
  return *window;
}

Target ResolveOrFail(ControlRef ref) {
  WebWindow& window = WindowOrFail(ref.window);
  if (ref.control == ref.window) return {&window, nullptr};
  WebControl* control = FindControl(window, ref.control);
  if (control == nullptr) RuntimeError(RuntimeErrorCode::kNone, "未找到指定的组件");
  return {&window, control};
}

WebControl& ControlOrFail(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr) {
    RuntimeError(RuntimeErrorCode::kTypeMismatch, "数据或数组类型不匹配");
  }
  return *target.control;
}

std::int32_t NextCopyId() {
  return nextCopyId++;
}
