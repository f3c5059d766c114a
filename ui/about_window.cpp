#include "ui/about_window.h"

#include "assets/maker.h"
#include "ui/about_form.h"
#include "ui/about_handlers.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The description label's sunken edge, inside its size.
constexpr int kClientEdge = 2;
// Room kept between the address and the words on either side of the gap.
constexpr qreal kGapMargin = 3;
// An address too long for the gap is condensed, down to this stretch.
constexpr int kNarrowestStretch = 75;

QWidget* AboutChild(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() != QLatin1String("about")) continue;
    if (auto* child = top->findChild<QWidget*>(QString::fromUtf8(name))) return child;
  }
  return nullptr;
}

QString QtText(ControlRef ref) {
  const std::string text = GetText(ref, Property::kCaption);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct Gap {
  qreal left;
  qreal right;
  qreal baseline;
};

// The last run of spaces of a wrapped caption, relative to the text area of
// its label, if it lies on one line whose baseline the label shows. Lines are
// found as the label paints them: every paragraph starts a line, words wrap at
// the area's width, lines follow one character height apart and the font's
// line box is centred on each.
std::optional<Gap> LastBlankRun(const QWidget& label, const QString& caption, const QSize& area) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QStringList paragraphs = text.split(QLatin1Char('\n'));
  const QString& last = paragraphs.back();
  const int end = static_cast<int>(last.lastIndexOf(QLatin1Char(' '))) + 1;
  if (end == 0) return std::nullopt;
  int begin = end - 1;
  while (begin > 0 && last[begin - 1] == QLatin1Char(' ')) --begin;

  const QFont font = label.font();
  const QFontMetricsF metrics(font);
  const int pitch = QFontInfo(font).pixelSize();
  const qreal baseline = (pitch - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  int linesBefore = 0;
  for (const QString& paragraph : paragraphs) {
    QTextLayout layout(paragraph, font, &label);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
    }
    layout.endLayout();
    if (&paragraph != &last) {
      linesBefore += layout.lineCount();
      continue;
    }
    const QTextLine line = layout.lineForTextPosition(begin);
    if (!line.isValid() || layout.lineForTextPosition(end).lineNumber() != line.lineNumber()) {
      return std::nullopt;
    }
    const qreal lineBaseline = (linesBefore + line.lineNumber()) * pitch + baseline;
    if (lineBaseline > area.height()) return std::nullopt;
    return Gap{line.cursorToX(begin), line.cursorToX(end), lineBaseline};
  }
  return std::nullopt;
}

}  // namespace

void OpenAboutWindow() {
  LoadWindowModal(AboutForm());
}

void MakerPagePressed(const EventArgs&) {
  ShellOpen(kMakerAddress);
}

void PlaceMakerAddress(const EventArgs&) {
  const ControlRef addressRef = Ref(AboutControl::透明标签1);
  const QWidget* description = AboutChild("标签1");
  QWidget* address = AboutChild("透明标签1");
  if (description == nullptr || address == nullptr) return;
  const QRect area =
      description->geometry().adjusted(kClientEdge, kClientEdge, -kClientEdge, -kClientEdge);
  const std::optional<Gap> gap =
      LastBlankRun(*description, QtText(Ref(AboutControl::标签1)), area.size());
  if (!gap) return;

  const QString addressText = QtText(addressRef);
  qreal textWidth = QFontMetricsF(address->font()).horizontalAdvance(addressText);
  const qreal room = gap->right - gap->left - 2 * kGapMargin;
  if (textWidth > room) {
    // The address is a few characters longer than the gap in the text: set
    // it a little narrower rather than over the words after the gap.
    QFont narrower = address->font();
    narrower.setStretch(
        std::max(kNarrowestStretch, static_cast<int>(std::floor(100 * room / textWidth))));
    address->setFont(narrower);
    textWidth = QFontMetricsF(narrower).horizontalAdvance(addressText);
  }
  const QFontMetricsF metrics(address->font());
  // Centred in the gap, but never over the words before it when the gap is
  // too narrow.
  const qreal left =
      area.left() + gap->left + std::max<qreal>(0, (gap->right - gap->left - textWidth) / 2);
  // The label centres its one line; its baseline goes on the gap's.
  const qreal ownBaseline =
      (address->height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
  const qreal top = area.top() + gap->baseline - ownBaseline;
  SetNumber(addressRef, Property::kLeft, std::round(left));
  SetNumber(addressRef, Property::kTop, std::round(top));
  if (textWidth > address->width()) SetNumber(addressRef, Property::kWidth, std::ceil(textWidth));
}
