// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "toolkit/leading_integer.h"

#include "controls.h"
#include "events.h"
#include "registry.h"

#include <emscripten/val.h>

using emscripten::val;

void CopyControl(ControlRef original, ControlRef& slot) {
  const Target target = ResolveOrFail(original);
  if (target.control == nullptr) {
    RuntimeError(RuntimeErrorCode::kTypeMismatch, "数据或数组类型不匹配");
  }
  WebWindow& window = *target.window;
  const PlaceRow& design = *target.control->design;
  const val originalElement = target.control->element;
  const auto position = target.control - window.controls.data();

  // Made from the designed values in front of its original in the page, which
  // stacks it just under the original among equal z.
  WebControl copy = CreateCopy(window.form, design, window.id, NextCopyId(), originalElement);
  const ControlRef made{window.id, copy.id};
  window.controls.insert(window.controls.begin() + position, std::move(copy));
  slot = made;
}

ControlRef FindByTag(WindowId windowId, std::int32_t tag) {
  WebWindow& window = WindowOrFail(static_cast<std::int32_t>(windowId));
  for (const WebControl& control : window.controls) {
    if (ReadLeadingInteger(control.tag, kTagNumber) == tag) return {window.id, control.id};
  }
  RuntimeError(RuntimeErrorCode::kTagNotFound, "未找到指定标记的组件");
}

void DestroyControl(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr) {
    CloseWindow(target.window->id);
    return;
  }
  const val element = target.control->element;
  // A group box takes its children with it.
  std::erase_if(target.window->controls, [&element](const WebControl& control) {
    return element.call<bool>("contains", control.element);
  });
  element.call<void>("remove");
}
