/*
 * Draws a caption on a plain widget: an optional filled background, an optional sunken edge, then
 * the text on one aligned line or wrapped at a fixed line pitch. Setters store state and request a
 * repaint. paintEvent reads all of it on each paint.
 */
#include "ui/label.h"

#include <qdrawutil.h>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QTextOption>

namespace {

constexpr int kEdgeWidth = 2;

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

// Lines follow each other at the character height, as on the system the forms
// were designed for; the font's taller line box is centred on each line.
void DrawWrapped(QPainter& painter, const QRect& area, const QString& text, Qt::Alignment align) {
  const QFont& font = painter.font();
  const QFontMetricsF metrics(font);
  const int pitch = QFontInfo(font).pixelSize();
  // Example: pixel size 12, ascent 11 and descent 3 give (12-11-3)/2+11 = 10. The 14-pixel line
  // box then overhangs the 12-pixel pitch by one pixel above and one below.
  const qreal baseline = (pitch - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
  QTextOption option(align);
  // Words too long for the width are broken anywhere.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qreal top = area.top();
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font, painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      // Each line's baseline is placed at the running top plus baseline. The top then advances by
      // the pitch, not by the font's own line height.
      line.setPosition(QPointF(0, top + baseline - line.ascent()));
      top += pitch;
    }
    layout.endLayout();
    // Lines already carry their vertical position, so the layout is drawn with only the area's
    // left as offset.
    layout.draw(&painter, QPointF(area.left(), 0));
    // Paragraphs after the one that reaches the bottom are not laid out. Lines of that paragraph
    // past the bottom are cut off by the clip.
    if (top >= area.bottom()) return;
  }
}

}  // namespace

Label::Label(bool transparent, QWidget* parent)
    : QWidget(parent),
      transparent_(transparent),
      text_(palette().color(QPalette::WindowText)),
      background_(palette().color(QPalette::Window)) {
  // An opaque label fills every pixel, so Qt need not paint beneath it. A transparent one lets its
  // parent show through.
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
  setFocusPolicy(Qt::NoFocus);
}

void Label::SetCaption(const QString& caption) {
  // An unchanged caption neither resets the accessible name nor repaints.
  if (caption == caption_) return;
  caption_ = caption;
  // Screen readers read a label by its caption, as they would a QLabel.
  setAccessibleName(caption.trimmed());
  update();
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
  QRect area = rect();
  if (!transparent_) painter.fillRect(area, background_);
  if (clientEdge_) {
    qDrawWinPanel(&painter, area, palette(), true);
    // The text area shrinks by the edge's two pixels on each side, so text stays off the panel.
    area.adjust(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
  }
  // An empty caption still shows its background and edge.
  if (caption_.isEmpty()) return;
  painter.setClipRect(area);
  painter.setFont(font());
  painter.setPen(text_);
  if (wordWrap_) {
    // Captions written on another system carry CR LF line ends.
    QString text = caption_;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    DrawWrapped(painter, area, text, hAlign_);
    return;
  }
  // Without word wrap the caption stays on one line, with both alignments applied within the area.
  const int flags = static_cast<int>(hAlign_ | vAlign_) | static_cast<int>(Qt::TextSingleLine);
  painter.drawText(area, flags, caption_);
}
