// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/inspect.h"
#include "toolkit/toolkit.h"

#include "qt_text.h"
#include "window_registry.h"

#include <QWidget>

// Sets the accessible name that screen readers announce for the control's widget.
void SetAccessibleName(ControlRef ref, std::string_view name) {
  WidgetOf(ref).setAccessibleName(ToQString(name));
}

// Sets the accessible description, converted by ToQString in the same way as the name.
void SetAccessibleDescription(ControlRef ref, std::string_view description) {
  WidgetOf(ref).setAccessibleDescription(ToQString(description));
}
