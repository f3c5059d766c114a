// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_registry.h"

#include "toolkit/toolkit.h"

#include <QWidget>

#include <algorithm>

namespace {

std::vector<std::unique_ptr<LoadedWindow>>& Windows() {
  static std::vector<std::unique_ptr<LoadedWindow>> windows;
  return windows;
}

std::int32_t nextCopyId = kFirstCopyId;

}  // namespace

LoadedWindow* FindLoadedWindow(std::int32_t id) {
  for (const auto& window : Windows()) {
    if (window->id == id) return window.get();
  }
  return nullptr;
}

LoadedWindow& AddLoadedWindow(std::unique_ptr<LoadedWindow> window) {
  Windows().push_back(std::move(window));
  return *Windows().back();
}

bool AnyWindowLoaded() {
  return !Windows().empty();
}

void RemoveLoadedWindow(const LoadedWindow& window) {
  auto& windows = Windows();
  windows.erase(std::find_if(windows.begin(), windows.end(),
                             [&window](const auto& loaded) { return loaded.get() == &window; }));
}

const std::vector<std::unique_ptr<LoadedWindow>>& LoadedWindows() {
  return Windows();
}

ControlEntry* FindControl(LoadedWindow& window, std::int32_t id) {
  for (ControlEntry& entry : window.controls) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

ControlEntry* FindControl(LoadedWindow& window, const QObject* widget) {
  for (ControlEntry& entry : window.controls) {
    if (entry.widget == widget) return &entry;
  }
  return nullptr;
}

LoadedWindow& LoadedWindowOrFail(std::int32_t id) {
  LoadedWindow* window = FindLoadedWindow(id);
  if (window == nullptr) RuntimeError(RuntimeErrorCode::kWindowNotLoaded, "窗口未载入");
  return *window;
}

Target ResolveOrFail(ControlRef ref) {
  LoadedWindow& window = LoadedWindowOrFail(ref.window);
  if (ref.control == window.id) return {&window, nullptr};
  ControlEntry* control = FindControl(window, ref.control);
  if (control == nullptr) RuntimeError(RuntimeErrorCode::kNone, "未找到指定的组件");
  return {&window, control};
}

std::int32_t NextCopyId() {
  return nextCopyId++;
}
