// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit_testing/qt_widgets.h"

#include "form_window.h"
#include "label.h"
#include "picture_box.h"
#include "window_registry.h"

#include <QWidget>

QWidget& WidgetOf(ControlRef ref) {
  return WidgetOrFail(ref);
}

int ControlCount(WindowId window) {
  return static_cast<int>(
      LoadedWindows().WindowOrFail(static_cast<std::int32_t>(window)).controls.size());
}

QImage PictureOf(ControlRef pictureBox) {
  return PictureOf(WidgetOf(pictureBox));
}

QImage PictureOf(const QWidget& pictureBox) {
  // Any widget that is not a PictureBox yields a null QImage rather than failing.
  const auto* box = dynamic_cast<const PictureBox*>(&pictureBox);
  return box != nullptr ? box->Picture() : QImage();
}

std::optional<ControlKind> KindOf(const QWidget& widget) {
  // Every loaded window is searched in turn; a widget found in none of them gives nullopt.
  for (const auto& window : LoadedWindows().All()) {
    if (const ControlEntry* entry = FindControl(*window, &widget)) return entry->design->kind;
  }
  return std::nullopt;
}

std::optional<QString> CaptionOf(const QWidget& label) {
  const auto* shown = dynamic_cast<const Label*>(&label);
  // Only Label widgets have a caption here; buttons and group boxes give nullopt even though they
  // show text.
  if (shown == nullptr) return std::nullopt;
  return shown->Caption();
}
