// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label.h"

#include <qdrawutil.h>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Inset on every side while the sunken client edge is drawn.
constexpr int kEdgeWidth = 2;

// Left is also the result for any value the switch does not name.
Qt::Alignment ToQt(HAlign h) {
  switch (h) {
    case HAlign::kCenter:
      return Qt::AlignHCenter;
    case HAlign::kRight:
      return Qt::AlignRight;
    case HAlign::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

// Top is also the result for any value the switch does not name.
Qt::Alignment ToQt(VAlign v) {
  switch (v) {
    case VAlign::kCenter:
      return Qt::AlignVCenter;
    case VAlign::kBottom:
      return Qt::AlignBottom;
    case VAlign::kTop:
      break;
  }
  return Qt::AlignTop;
}

// Captions written on another system carry CR LF line ends.
QString WithPlainLineEnds(const QString& caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// Lays out wrapped text paragraph by paragraph and hands each laid-out
// paragraph, with the position of its first character, to `visit`. Lines
// follow each other at the character height, as on the system the forms were
// designed for; the font's taller line box is centred on each line.
template <typename Visit>
void LayOutWrapped(const QFont& font, QPaintDevice* device, const QRect& area, const QString& text,
                   Qt::Alignment align, Visit visit) {
  const QFontMetricsF metrics(font);
  // With a pixel size of 16, ascent 13 and descent 4, the baseline falls at (16 − 17) / 2 + 13 =
  // 12.5 below the top of each line.
  const int pitch = QFontInfo(font).pixelSize();
  const qreal baseline = (pitch - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
  QTextOption option(align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qreal top = area.top();
  qsizetype start = 0;
  // start is each paragraph's offset in the whole text; the + 1 counts the '\n' that split
  // removed.
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font, device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      // Each line is shifted by its own ascent, so its baseline lands exactly at top + baseline
      // whatever the line's height.
      line.setPosition(QPointF(0, top + baseline - line.ascent()));
      top += pitch;
    }
    layout.endLayout();
    visit(layout, start);
    start += paragraph.size() + 1;
    // Once past the bottom of the area, later paragraphs are neither laid out nor visited.
    if (top >= area.bottom()) return;
  }
}

}  // namespace

Label::Label(bool transparent, QWidget* parent)
    : QWidget(parent),
      transparent_(transparent),
      text_(palette().color(QPalette::WindowText)),
      background_(palette().color(QPalette::Window)) {
  // Only an opaque label may claim opaque painting, because paintEvent then fills its whole
  // rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
  setFocusPolicy(Qt::NoFocus);
}

void Label::SetCaption(const QString& caption) {
  // An unchanged caption neither repaints nor resets the accessible name.
  if (caption == caption_) return;
  caption_ = caption;
  // Screen readers read a label by its caption, as they would a QLabel.
  if (spokenName_.isEmpty()) setAccessibleName(caption.trimmed());
  update();
}

void Label::SetSpokenName(const QString& name) {
  spokenName_ = name;
  // Clearing the spoken name goes back to the trimmed caption.
  setAccessibleName(name.isEmpty() ? caption_.trimmed() : name);
}

void Label::SetColors(const QColor& text, const QColor& background) {
  text_ = text;
  background_ = background;
  update();
}

void Label::SetAlignment(HAlign h, VAlign v) {
  hAlign_ = ToQt(h);
  vAlign_ = ToQt(v);
  update();
}

void Label::SetClientEdge(bool on) {
  clientEdge_ = on;
  update();
}

void Label::SetWordWrap(bool on) {
  wordWrap_ = on;
  update();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The fill comes before the edge, so the panel is drawn on top of the background.
  if (!transparent_) painter.fillRect(rect(), background_);
  if (clientEdge_) qDrawWinPanel(&painter, rect(), palette(), true);
  if (caption_.isEmpty()) return;
  const QRect area = TextArea();
  // The clip keeps text from running over the edge or past the area.
  painter.setClipRect(area);
  painter.setFont(font());
  painter.setPen(text_);
  if (wordWrap_) {
    LayOutWrapped(font(), this, area, WithPlainLineEnds(caption_), hAlign_,
                  [&](const QTextLayout& layout, qsizetype) {
                    // Layout lines already hold their absolute y, so only the area's left offset
                    // is added.
                    layout.draw(&painter, QPointF(area.left(), 0));
                  });
    return;
  }
  // Vertical alignment applies only on this single-line path; wrapped text always starts at the
  // top of the area.
  const int flags = static_cast<int>(hAlign_ | vAlign_) | static_cast<int>(Qt::TextSingleLine);
  painter.drawText(area, flags, caption_);
}

QRect Label::TextArea() const {
  if (!clientEdge_) return rect();
  return rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
}

std::optional<Label::TextSpan> Label::WrappedSpan(qsizetype from, qsizetype to) const {
  // Nothing is returned without word wrap, for an empty or reversed range, or for a range past the
  // end of the caption.
  if (!wordWrap_ || from >= to || to > caption_.size()) return std::nullopt;
  // Positions in the caption move back by one for each CR LF before them.
  const auto plain = [this](qsizetype pos) {
    // For the caption "a\r\nb", position 4 (the b) becomes 3, its index in "a\nb".
    return pos - caption_.first(pos).count(QStringLiteral("\r\n"));
  };
  from = plain(from);
  to = plain(to);
  const QRect area = TextArea();
  std::optional<TextSpan> span;
  LayOutWrapped(font(), const_cast<Label*>(this), area, WithPlainLineEnds(caption_), hAlign_,
                [&](const QTextLayout& layout, qsizetype start) {
                  // The range has to lie inside this paragraph; its end may sit right at the
                  // paragraph's end.
                  if (from < start || to > start + layout.text().size()) return;
                  const auto inParagraph = [start](qsizetype pos) {
                    return static_cast<int>(pos - start);
                  };
                  const QTextLine line = layout.lineForTextPosition(inParagraph(from));
                  // A range that crosses a line break gives no span.
                  if (!line.isValid() ||
                      layout.lineForTextPosition(inParagraph(to)).lineNumber() != line.lineNumber())
                    return;
                  const qreal baseline = line.y() + line.ascent();
                  // A line whose baseline falls below the area is clipped when painted, so it
                  // gives no span.
                  if (baseline > area.bottom()) return;
                  // x values use the same left offset paintEvent draws with, so the span matches
                  // the pixels on screen.
                  span = TextSpan{area.left() + line.cursorToX(inParagraph(from)),
                                  area.left() + line.cursorToX(inParagraph(to)), baseline};
                });
  return span;
}
