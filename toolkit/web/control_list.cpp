// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "accessibility.h"
#include "controls.h"
#include "events.h"
#include "registry.h"

#include <emscripten/val.h>

using emscripten::val;

void CopyControl(ControlRef original, ControlRef& slot) {
  const Target target = Windows().ControlOrFail(original);
  WebWindow& window = *target.window;
  // Made from the designed values in front of its original in the page, which
  // stacks it just under the original among equal z.
  WebControl copy = CreateCopy(window.form, *target.control->design, window.id,
                               Windows().NextCopyId(), target.control->element);
  slot = Windows().InsertCopy(window, target.control - window.controls.data(), std::move(copy));
}

ControlRef FindByTag(WindowId window, std::int32_t tag) {
  return Windows().FindByTag(window, tag);
}

void DestroyControl(ControlRef ref) {
  const Target target = Windows().ResolveOrFail(ref);
  if (target.control == nullptr) {
    CloseWindow(target.window->id);
    return;
  }
  const val element = target.control->element;
  const std::int32_t windowId = target.window->id;
  // A group box takes its children with it, and each control what it told readers.
  std::erase_if(target.window->controls, [&element, windowId](const WebControl& control) {
    if (!element.call<bool>("contains", control.element)) return false;
    RemoveReaderNotes(control, windowId);
    return true;
  });
  element.call<void>("remove");
}
