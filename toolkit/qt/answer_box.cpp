// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_box.h"

#include "answer_text.h"
#include "qt_text.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QVariant>

namespace {

bool IsDroppedText(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (!IsAcceptedAnswerChar(c)) return true;
  }
  return false;
}

// Ctrl+V and the like are no typing, whatever text they carry.
bool IsShortcut(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool control = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  const bool altGr = (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier);
  return control && !altGr;
}

// The text without halves of characters: the length limit counts UTF-16
// units, so a paste can be cut inside a character beyond the basic plane.
QString WholeCharacters(const QString& text) {
  QString whole;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      whole += c;
      whole += text[++i];
    } else if (!c.isSurrogate()) {
      whole += c;
    }
  }
  return whole;
}

}  // namespace

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(kAnswerMaxLength);
  setAlignment(Qt::AlignCenter);
  setFrame(true);
  // An input method would take the digits and hand back converted text.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  focusedPalette_ = palette();
  ShowSelection(false);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!QStringView(text).isValidUtf16()) setText(WholeCharacters(text));
  });
}

// The platform asks the focused object whether to run an input method; a line
// edit says yes whatever its input-method attribute.
QVariant AnswerBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return false;
  return QLineEdit::inputMethodQuery(query);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
  if (!IsShortcut(*event) && IsDroppedText(event->text())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void AnswerBox::focusInEvent(QFocusEvent* event) {
  ShowSelection(true);
  QLineEdit::focusInEvent(event);
}

void AnswerBox::focusOutEvent(QFocusEvent* event) {
  const QString normalized = ToQString(NormalizedAnswerText(ToStdString(text())));
  if (normalized != text()) setText(normalized);
  QLineEdit::focusOutEvent(event);
  ShowSelection(false);
}

void AnswerBox::changeEvent(QEvent* event) {
  // Keeps the colours set from outside as the ones shown while focused.
  if (event->type() == QEvent::PaletteChange && !adjustingPalette_) {
    QPalette incoming = palette();
    if (!selectionShown_) {
      // The hiding colours are still in the palette: keep the real ones.
      for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
          incoming.setColor(group, role, focusedPalette_.color(group, role));
        }
      }
    }
    focusedPalette_ = incoming;
    ShowSelection(selectionShown_);
  }
  QLineEdit::changeEvent(event);
}

// Painting the selection in the box's own colours hides it without losing it.
void AnswerBox::ShowSelection(bool show) {
  selectionShown_ = show;
  QPalette shown = focusedPalette_;
  if (!show) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      shown.setColor(group, QPalette::Highlight, focusedPalette_.color(group, QPalette::Base));
      shown.setColor(group, QPalette::HighlightedText,
                     focusedPalette_.color(group, QPalette::Text));
    }
  }
  adjustingPalette_ = true;
  setPalette(shown);
  adjustingPalette_ = false;
}
