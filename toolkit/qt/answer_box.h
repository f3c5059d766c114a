// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// The single-line integer box: at most two characters, centred, no input
// method. Typed printable characters other than digits and '-' are dropped
// (pastes are only cut to length), and the text is normalised when the box
// loses the focus. The selection is not shown while the box is unfocused.
class AnswerBox : public QLineEdit {
 public:
  explicit AnswerBox(QWidget* parent);

  using QLineEdit::inputMethodQuery;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowSelection(bool show);
  QPalette focusedPalette_;
  bool selectionShown_ = false;
  bool adjustingPalette_ = false;
};
