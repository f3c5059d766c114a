// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

// A label: fills itself with its background (unless transparent), then draws
// its caption on one line clipped to the label, or wrapped from the top.
class Label : public QWidget {
 public:
  Label(bool transparent, QWidget* parent);

  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }
  // What screen readers read in place of the caption; empty: the caption.
  void SetSpokenName(const QString& name);

  void SetColors(const QColor& text, const QColor& background);
  void SetAlignment(HAlign h, VAlign v);
  void SetClientEdge(bool on);
  void SetWordWrap(bool on);

  // Where caption characters [from, to) lie in a wrapped caption, in the
  // label's coordinates, when they share one line the label shows.
  struct TextSpan {
    qreal left;
    qreal right;
    qreal baseline;
  };
  std::optional<TextSpan> WrappedSpan(qsizetype from, qsizetype to) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextArea() const;

  bool transparent_;
  QString caption_;
  QString spokenName_;
  QColor text_;
  QColor background_;
  Qt::Alignment hAlign_ = Qt::AlignLeft;
  Qt::Alignment vAlign_ = Qt::AlignTop;
  bool clientEdge_ = false;
  bool wordWrap_ = false;
};
