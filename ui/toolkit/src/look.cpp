// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kDefaultPixelHeight = 12;

// Half-width Latin and full-width Chinese, as the usual Chinese system face:
// runs of spaces and digits take the room the forms were laid out for.
const QStringList& ChineseFamilies() {
  static const QStringList families = [] {
    QStringList found;
    for (const char* family : {"Noto Sans Mono CJK SC", "Noto Sans CJK SC"}) {
      if (QFontDatabase::families().contains(QLatin1String(family))) found << family;
    }
    if (found.isEmpty()) found << QApplication::font().family();
    return found;
  }();
  return families;
}

}  // namespace

QFont FontFor(const Font& font) {
  QFont result;
  result.setFamilies(ChineseFamilies());
  result.setPixelSize(font.pixelHeight > 0 ? font.pixelHeight : kDefaultPixelHeight);
  result.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  result.setItalic(font.italic);
  return result;
}

QColor FaceColor() {
  return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor ColorFor(Color color, const QColor& system) {
  switch (color.source) {
    case Color::Source::kRgb:
      return QColor(color.r, color.g, color.b);
    case Color::Source::kFace:
      return FaceColor();
    case Color::Source::kSystem:
      break;
  }
  return system;
}
