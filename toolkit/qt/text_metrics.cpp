// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/text_metrics.h"

#include "form_window.h"
#include "label.h"
#include "qt_text.h"
#include "window_registry.h"

#include <QFontMetricsF>
#include <QWidget>

std::optional<TextSpan> CaptionSpan(ControlRef label, std::size_t from, std::size_t to) {
  const auto* widget = dynamic_cast<const Label*>(&WidgetOrFail(label));
  if (widget == nullptr || from > to) return std::nullopt;
  const std::string caption = ToStdString(widget->Caption());
  if (to > caption.size()) return std::nullopt;
  // The label counts UTF-16 units.
  const std::string_view text = caption;
  const qsizetype begin = ToQString(text.substr(0, from)).size();
  const qsizetype end = begin + ToQString(text.substr(from, to - from)).size();
  const std::optional<Label::TextSpan> span = widget->WrappedSpan(begin, end);
  if (!span) return std::nullopt;
  return TextSpan{span->left, span->right, span->baseline};
}

double TextAdvance(ControlRef control, std::string_view text) {
  return QFontMetricsF(WidgetOrFail(control).font()).horizontalAdvance(ToQString(text));
}

LineMetrics FontLineMetrics(ControlRef control) {
  const QFontMetricsF metrics(WidgetOrFail(control).font());
  return {metrics.ascent(), metrics.descent()};
}

void SetFontStretch(ControlRef control, int percent) {
  QWidget& widget = WidgetOrFail(control);
  QFont font = widget.font();
  font.setStretch(percent);
  widget.setFont(font);
}
