/*
 * Changes a loaded window's controls at run time: copying a designed control, finding one by tag,
 * and destroying one. Each function works on the window's controls list, which holds an id, design
 * row, widget and tag per entry. Each keeps that list in step with the widgets it creates or
 * disposes.
 */
#include "ui/toolkit.h"

#include "ui/control_factory.h"
#include "ui/form_window.h"
#include "ui/qt_text.h"
#include "ui/window_registry.h"

#include <QWidget>

#include <limits>

namespace {

// A tag read as a leading decimal integer: blanks, one sign, digits. Empty or
// digit-less tags read as 0; very long numbers saturate.
std::int64_t TagNumber(std::string_view tag) {
  std::size_t i = 0;
  while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
  bool negative = false;
  // Only one sign is taken, so "--5" reads as 0.
  if (i < tag.size() && (tag[i] == '-' || tag[i] == '+')) negative = tag[i++] == '-';
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 9;
  std::int64_t magnitude = 0;
  for (; i < tag.size() && tag[i] >= '0' && tag[i] <= '9'; ++i) {
    if (magnitude < kLimit) magnitude = magnitude * 10 + (tag[i] - '0');
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

void CopyControl(ControlRef original, ControlRef& slot) {
  const Target target = ResolveOrFail(original);
  if (target.control == nullptr) {
    RuntimeError(RuntimeErrorCode::kTypeMismatch, "数据或数组类型不匹配");
  }
  LoadedWindow& window = *target.window;
  const PlaceRow& design = *target.control->design;
  QWidget* originalWidget = target.control->widget;
  // The original's index is taken before insertion, so inserting at it puts the copy just before
  // the original in the list.
  const auto position = target.control - window.controls.data();

  QWidget* copy = CreateControl(window.form, design, originalWidget->parentWidget());
  const std::int32_t id = NextCopyId();
  // Copies keep the form name out of the way of lookups by name.
  copy->setObjectName(ToQString(design.name) + QStringLiteral("#%1").arg(id));
  window.widget->Adopt(copy, id, design.kind);
  // The copy sits below the original in paint order, matching its place before it in the list.
  copy->stackUnder(originalWidget);
  window.controls.insert(window.controls.begin() + position, ControlEntry{id, &design, copy, {}});
  slot = ControlRef{window.id, id};
}

ControlRef FindByTag(WindowId window, std::int32_t tag) {
  LoadedWindow& loaded = LoadedWindowOrFail(static_cast<std::int32_t>(window));
  for (const ControlEntry& entry : loaded.controls) {
    // The first entry in list order whose tag reads as the number wins. A blank tag reads as 0, so
    // asking for tag 0 finds the first untagged control.
    if (TagNumber(entry.tag) == tag) return {loaded.id, entry.id};
  }
  RuntimeError(RuntimeErrorCode::kTagNotFound, "未找到指定标记的组件");
}

void DestroyControl(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr) {
    // A reference to the window itself closes the window instead.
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
