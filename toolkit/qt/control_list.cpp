// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "toolkit/leading_integer.h"

#include "control_factory.h"
#include "dispatch.h"
#include "form_window.h"
#include "qt_text.h"
#include "window_registry.h"

#include <QWidget>

void CopyControl(ControlRef original, ControlRef& slot) {
  const Target target = ResolveOrFail(original);
  if (target.control == nullptr) {
    RuntimeError(RuntimeErrorCode::kTypeMismatch, "数据或数组类型不匹配");
  }
  LoadedWindow& window = *target.window;
  const PlaceRow& design = *target.control->design;
  QWidget* originalWidget = target.control->widget;
  const auto position = target.control - window.controls.data();

  QWidget* copy = CreateControl(window.form, design, originalWidget->parentWidget());
  const std::int32_t id = NextCopyId();
  // Copies keep the form name out of the way of lookups by name.
  copy->setObjectName(ToQString(design.name) + QStringLiteral("#%1").arg(id));
  window.widget->Adopt(copy, id, design.kind);
  copy->stackUnder(originalWidget);
  window.controls.insert(window.controls.begin() + position, ControlEntry{id, &design, copy, {}});
  slot = ControlRef{window.id, id};
}

ControlRef FindByTag(WindowId window, std::int32_t tag) {
  LoadedWindow& loaded = LoadedWindowOrFail(static_cast<std::int32_t>(window));
  for (const ControlEntry& entry : loaded.controls) {
    if (ReadLeadingInteger(entry.tag, kTagNumber) == tag) return {loaded.id, entry.id};
  }
  RuntimeError(RuntimeErrorCode::kTagNotFound, "未找到指定标记的组件");
}

void DestroyControl(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr) {
    target.window->widget->close();
    return;
  }
  QWidget* widget = target.control->widget;
  // A group box takes its children with it.
  std::erase_if(target.window->controls, [widget](const ControlEntry& entry) {
    return entry.widget == widget || widget->isAncestorOf(entry.widget);
  });
  DisposeControlWidget(widget);
}
