// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include "font_weight.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultPixelHeight = 12;
// Fixed rather than the desktop's fontconfig setting, which would move the
// letters by fractions of a pixel from machine to machine and with them the
// gaps the forms leave; vertical hinting is what Debian desktops use.
constexpr QFont::HintingPreference kHinting = QFont::PreferVerticalHinting;

QString& ProgramFamily() {
  static QString family;
  return family;
}

// Half-width Latin and full-width Chinese, as the usual Chinese system face:
// runs of spaces and digits take the room the forms were laid out for. The
// program's own font is such a face; the installed ones stand in without it.
QStringList ChineseFamilies() {
  if (!ProgramFamily().isEmpty()) return {ProgramFamily()};
  static const QStringList installed = [] {
    QStringList found;
    for (const char* family : {"Noto Sans Mono CJK SC", "Noto Sans CJK SC"}) {
      if (QFontDatabase::families().contains(QLatin1String(family))) found << family;
    }
    if (found.isEmpty()) found << QApplication::font().family();
    return found;
  }();
  return installed;
}

}  // namespace

void AddProgramFont(std::string_view fontFileBytes) {
  // Qt reads the face's weight from the file itself; the check refuses the
  // same bytes as every binding.
  if (!FontFaceWeight(fontFileBytes)) return;
  const int id = QFontDatabase::addApplicationFontFromData(
      QByteArray(fontFileBytes.data(), static_cast<qsizetype>(fontFileBytes.size())));
  if (id < 0 || !ProgramFamily().isEmpty()) return;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return;
  ProgramFamily() = families.first();
  // Message boxes, list pop-ups and the caption bar the program draws.
  QFont font = QApplication::font();
  font.setFamilies({ProgramFamily()});
  font.setHintingPreference(kHinting);
  QApplication::setFont(font);
}

QFont FontFor(const Font& font) {
  QFont result;
  result.setFamilies(ChineseFamilies());
  result.setPixelSize(font.pixelHeight > 0 ? font.pixelHeight : kDefaultPixelHeight);
  result.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  result.setItalic(font.italic);
  result.setHintingPreference(kHinting);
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

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

QColor ReadableTextColor(const QColor& designed, const QColor& background,
                         const QColor& systemText) {
  constexpr double kReadable = 3.0;
  if (Contrast(designed, background) >= kReadable) return designed;
  return Contrast(systemText, background) > Contrast(designed, background) ? systemText : designed;
}
