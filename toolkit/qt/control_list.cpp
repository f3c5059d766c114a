// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "control_factory.h"
#include "dispatch.h"
#include "form_window.h"
#include "qt_text.h"
#include "window_registry.h"

#include <QWidget>

// The copy is built from the design row, not from the original's current state, under the same
// parent. Its id comes from NextCopyId, and Adopt registers it with the window under that id and
// kind.
void CopyControl(ControlRef original, ControlRef& slot) {
  const Target target = LoadedWindows().ControlOrFail(original);
  LoadedWindow& window = *target.window;
  const PlaceRow& design = *target.control->design;
  QWidget* originalWidget = target.control->widget;

  QWidget* copy = CreateControl(window.form, design, originalWidget->parentWidget());
  const std::int32_t id = LoadedWindows().NextCopyId();
  // Copies keep the form name out of the way of lookups by name.
  copy->setObjectName(ToQString(design.name) + QStringLiteral("#%1").arg(id));
  window.widget->Adopt(copy, id, design.kind);
  copy->stackUnder(originalWidget);
  // The original's index is taken from target.control before InsertCopy adds the entry; inserting
  // there puts the copy before the original in list order.
  slot = LoadedWindows().InsertCopy(window, target.control - window.controls.data(),
                                    ControlEntry{{id, &design, {}}, copy});
}

ControlRef FindByTag(WindowId window, std::int32_t tag) {
  return LoadedWindows().FindByTag(window, tag);
}

// A reference that resolves to no control names the window itself, which is closed. For a control,
// its list entry and those of any widgets inside it are erased before the widget is disposed of.
void DestroyControl(ControlRef ref) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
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
