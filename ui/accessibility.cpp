/*
 * Passes accessible names and descriptions to the widget behind a control reference, converting
 * the text to QString.
 */
#include "ui/toolkit.h"

#include "ui/qt_text.h"
#include "ui/window_registry.h"

#include <QWidget>

void SetAccessibleName(ControlRef ref, std::string_view name) {
  WidgetOrFail(ref).setAccessibleName(ToQString(name));
}

void SetAccessibleDescription(ControlRef ref, std::string_view description) {
  WidgetOrFail(ref).setAccessibleDescription(ToQString(description));
}
