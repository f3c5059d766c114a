// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/text_metrics.h"

#include "form_window.h"
#include "label.h"
#include "property_checks.h"
#include "qt_text.h"
#include "window_registry.h"

#include <QFontMetricsF>
#include <QWidget>

namespace {

// A control's widget; a window is fatal.
QWidget& MeasuredWidget(ControlRef ref) {
  // Design() is null for the window itself, so the check on the next line ends the program before
  // the window's absent control is dereferenced below.
  const Target target = LoadedWindows().ResolveOrFail(ref);
  CheckTextMeasureTarget(target.Design());
  return *target.control->widget;
}

}  // namespace

std::optional<TextSpan> CaptionSpan(ControlRef label, std::size_t from, std::size_t to) {
  const Target target = LoadedWindows().ResolveOrFail(label);
  CheckTextMeasureTarget(target.Design());
  // A control whose widget is not a Label gives no span rather than a fatal error.
  const auto* widget = dynamic_cast<const Label*>(target.control->widget);
  if (widget == nullptr) return std::nullopt;
  const std::string caption = ToStdString(widget->Caption());
  // `from` and `to` are byte offsets into the UTF-8 caption, and they must satisfy from < to <=
  // its byte size.
  if (!MeasuresCaptionSpan(target.window->form, *target.Design(), from, to, caption.size())) {
    return std::nullopt;
  }
  // The label counts UTF-16 units.
  const std::string_view text = caption;
  // Each byte prefix is converted to count UTF-16 units. For the caption "日本", from 3 and to 6
  // give begin 1 and end 2.
  const qsizetype begin = ToQString(text.substr(0, from)).size();
  const qsizetype end = begin + ToQString(text.substr(from, to - from)).size();
  const std::optional<Label::TextSpan> span = widget->WrappedSpan(begin, end);
  if (!span) return std::nullopt;
  return TextSpan{span->left, span->right, span->baseline};
}

// Measured in the widget's current font, so a stretch set by SetFontStretch counts.
double TextAdvance(ControlRef control, std::string_view text) {
  return QFontMetricsF(MeasuredWidget(control).font()).horizontalAdvance(ToQString(text));
}

LineMetrics FontLineMetrics(ControlRef control) {
  const QFontMetricsF metrics(MeasuredWidget(control).font());
  return {metrics.ascent(), metrics.descent()};
}

void SetFontStretch(ControlRef control, int percent) {
  QWidget& widget = MeasuredWidget(control);
  QFont font = widget.font();
  // Asked percentages are clamped to 1..400 before Qt sees them.
  font.setStretch(FontStretchPercent(percent));
  widget.setFont(font);
}
