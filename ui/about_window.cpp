#include "ui/about_window.h"

#include "assets/maker.h"
#include "ui/about_form.h"
#include "ui/about_handlers.h"
#include "ui/label.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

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

// The last run of spaces in a caption, as [begin, end).
std::optional<std::pair<qsizetype, qsizetype>> LastBlankRun(const QString& caption) {
  const qsizetype end = caption.lastIndexOf(QLatin1Char(' ')) + 1;
  if (end == 0) return std::nullopt;
  qsizetype begin = end - 1;
  while (begin > 0 && caption[begin - 1] == QLatin1Char(' ')) --begin;
  return std::pair{begin, end};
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
  const auto* description = dynamic_cast<const Label*>(AboutChild("标签1"));
  QWidget* address = AboutChild("透明标签1");
  if (description == nullptr || address == nullptr) return;
  const auto blanks = LastBlankRun(QtText(Ref(AboutControl::标签1)));
  if (!blanks) return;
  const std::optional<Label::TextSpan> gap =
      description->WrappedSpan(blanks->first, blanks->second);
  if (!gap) return;
  const QPoint origin = description->pos();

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
      origin.x() + gap->left + std::max<qreal>(0, (gap->right - gap->left - textWidth) / 2);
  // The label centres its one line; its baseline goes on the gap's.
  const qreal ownBaseline =
      (address->height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
  const qreal top = origin.y() + gap->baseline - ownBaseline;
  SetNumber(addressRef, Property::kLeft, std::round(left));
  SetNumber(addressRef, Property::kTop, std::round(top));
  if (textWidth > address->width()) SetNumber(addressRef, Property::kWidth, std::ceil(textWidth));
}
