// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include <QByteArray>
#include <QFile>
#include <QResource>
#include <QString>

#include <array>
#include <cstddef>

namespace {

// Resource paths, in the order of the Picture enumerators: the picture itself, then its
// renders at twice and three times its size (none for the icon, which desktops scale).
struct Paths {
  const char* picture;
  const char* at2x;
  const char* at3x;
};

constexpr std::array kPaths = {
    Paths{":/tavrin/pictures/set-a-1.gif", ":/tavrin/pictures/set-a-1@2x.png",
          ":/tavrin/pictures/set-a-1@3x.png"},
    Paths{":/tavrin/pictures/set-a-2.gif", ":/tavrin/pictures/set-a-2@2x.png",
          ":/tavrin/pictures/set-a-2@3x.png"},
    Paths{":/tavrin/pictures/set-a-3.gif", ":/tavrin/pictures/set-a-3@2x.png",
          ":/tavrin/pictures/set-a-3@3x.png"},
    Paths{":/tavrin/pictures/set-a-4.gif", ":/tavrin/pictures/set-a-4@2x.png",
          ":/tavrin/pictures/set-a-4@3x.png"},
    Paths{":/tavrin/pictures/set-b-1.gif", ":/tavrin/pictures/set-b-1@2x.png",
          ":/tavrin/pictures/set-b-1@3x.png"},
    Paths{":/tavrin/pictures/set-b-2.gif", ":/tavrin/pictures/set-b-2@2x.png",
          ":/tavrin/pictures/set-b-2@3x.png"},
    Paths{":/tavrin/pictures/set-b-3.gif", ":/tavrin/pictures/set-b-3@2x.png",
          ":/tavrin/pictures/set-b-3@3x.png"},
    Paths{":/tavrin/pictures/set-b-4.gif", ":/tavrin/pictures/set-b-4@2x.png",
          ":/tavrin/pictures/set-b-4@3x.png"},
    Paths{":/tavrin/pictures/mark-right.gif", ":/tavrin/pictures/mark-right@2x.png",
          ":/tavrin/pictures/mark-right@3x.png"},
    Paths{":/tavrin/pictures/mark-wrong.gif", ":/tavrin/pictures/mark-wrong@2x.png",
          ":/tavrin/pictures/mark-wrong@3x.png"},
    Paths{":/tavrin/pictures/brace.gif", ":/tavrin/pictures/brace@2x.png",
          ":/tavrin/pictures/brace@3x.png"},
    Paths{":/tavrin/pictures/banner.jpg", ":/tavrin/pictures/banner@2x.jpg",
          ":/tavrin/pictures/banner@3x.jpg"},
    Paths{":/tavrin/icons/hicolor/48x48/apps/org.example.tavrin.png", nullptr, nullptr},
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

constexpr int kLargestScale = 3;
using Renders = std::array<QByteArray, kLargestScale>;  // [scale - 1]

// Uncompressed resources (see CMakeLists.txt) are used where they lie in the program's data,
// so that the sharper renders cost no memory until a screen draws from them; QFile undoes any
// compression that the resource compiler applied all the same.
QByteArray Read(const char* path) {
  if (path == nullptr) return {};
  const QString name = QString::fromLatin1(path);
  const QResource resource(name);
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
  }
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Read once into storage that lives as long as the process, so the views handed out never
// dangle.
const std::array<Renders, kPaths.size()>& Store() {
  static const auto store = [] {
    std::array<Renders, kPaths.size()> bytes;
    for (std::size_t i = 0; i < kPaths.size(); ++i) {
      bytes[i] = {Read(kPaths[i].picture), Read(kPaths[i].at2x), Read(kPaths[i].at3x)};
    }
    return bytes;
  }();
  return store;
}

std::string_view View(std::size_t picture, int scale = 1) {
  const QByteArray& bytes = Store()[picture][static_cast<std::size_t>(scale - 1)];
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
std::string_view SharperPicture(std::string_view picture, int scale) {
  if (picture.empty() || scale < 2 || scale > kLargestScale) return {};
  for (std::size_t i = 0; i < kPaths.size(); ++i) {
    if (View(i) == picture) return View(i, scale);
  }
  return {};
}
