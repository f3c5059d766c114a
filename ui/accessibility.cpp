#include "ui/toolkit.h"

#include "ui/form_window.h"
#include "ui/qt_text.h"
#include "ui/window_registry.h"

#include <QWidget>

namespace {

QWidget& WidgetOf(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control != nullptr) return *target.control->widget;
  return *target.window->widget;
}

}  // namespace

void SetAccessibleName(ControlRef ref, std::string_view name) {
  WidgetOf(ref).setAccessibleName(ToQString(name));
}

void SetAccessibleDescription(ControlRef ref, std::string_view description) {
  WidgetOf(ref).setAccessibleDescription(ToQString(description));
}
