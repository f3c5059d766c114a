// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cstddef>

namespace {

// Resource paths, in the order of the Picture enumerators.
constexpr std::array kPaths = {
    ":/tavrin/pictures/set-a-1.gif",
    ":/tavrin/pictures/set-a-2.gif",
    ":/tavrin/pictures/set-a-3.gif",
    ":/tavrin/pictures/set-a-4.gif",
    ":/tavrin/pictures/set-b-1.gif",
    ":/tavrin/pictures/set-b-2.gif",
    ":/tavrin/pictures/set-b-3.gif",
    ":/tavrin/pictures/set-b-4.gif",
    ":/tavrin/pictures/mark-right.gif",
    ":/tavrin/pictures/mark-wrong.gif",
    ":/tavrin/pictures/brace.gif",
    ":/tavrin/pictures/banner.jpg",
    ":/tavrin/icons/hicolor/48x48/apps/org.example.tavrin.png",
};

enum Picture : std::size_t {
  kSetA1 = 0,
  kSetB1 = 4,
  kMarkRight = 8,
  kMarkWrong,
  kBrace,
  kBanner,
  kIcon,
};
static_assert(kIcon + 1 == kPaths.size());

// Read once into storage that lives as long as the process, so the views handed out never
// dangle; QFile also undoes any compression that the resource compiler applied.
const std::array<QByteArray, kPaths.size()>& Store() {
  static const auto store = [] {
    std::array<QByteArray, kPaths.size()> bytes;
    for (std::size_t i = 0; i < kPaths.size(); ++i) {
      QFile file(QString::fromLatin1(kPaths[i]));
      if (file.open(QIODevice::ReadOnly)) bytes[i] = file.readAll();
    }
    return bytes;
  }();
  return store;
}

std::string_view View(std::size_t picture) {
  const QByteArray& bytes = Store()[picture];
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Kinds outside 1..4 get no picture rather than a read past the table.
std::string_view Fruit(std::size_t first, int k) {
  if (k < 1 || k > 4) return {};
  return View(first + static_cast<std::size_t>(k - 1));
}

}  // namespace

std::string_view PictureSetA(int k) {
  return Fruit(kSetA1, k);
}
std::string_view PictureSetB(int k) {
  return Fruit(kSetB1, k);
}
std::string_view MarkRight() {
  return View(kMarkRight);
}
std::string_view MarkWrong() {
  return View(kMarkWrong);
}
std::string_view EmptyPicture() {
  return {};
}
std::string_view BracePicture() {
  return View(kBrace);
}
std::string_view BannerPicture() {
  return View(kBanner);
}
std::string_view TemplatePicture() {
  return PictureSetA(4);
}
std::string_view ProgramIcon() {
  return View(kIcon);
}
