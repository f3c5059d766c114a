// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include "toolkit/picture_scales.h"

#include <QByteArray>
#include <QPainter>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// The same few pictures are shown again and again: every question copies the
// template fruit up to 19 times and every judgement sets a mark. Each picture is
// decoded and stretched once; the boxes share the images.
constexpr std::size_t kRemembered = 16;

struct KnownPicture {
  QByteArray bytes;
  DecodedPicture picture;
};

struct KnownRender {
  const char* bytes;  // sharper renders live as long as the process
  QImage image;
};

struct StretchedPicture {
  qint64 source;  // the cacheKey of the unstretched image
  QSize size;
  QImage image;
};

SharperPictureResolver resolver = nullptr;
std::vector<KnownPicture> decoded;

template <typename T>
void Remember(std::vector<T>& remembered, T entry) {
  if (remembered.size() >= kRemembered) remembered.erase(remembered.begin());
  remembered.push_back(std::move(entry));
}

QImage Stretched(const QImage& picture, const QSize& size) {
  static std::vector<StretchedPicture> stretched;
  for (const StretchedPicture& known : stretched) {
    if (known.source == picture.cacheKey() && known.size == size) return known.image;
  }
  QImage image = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  Remember(stretched, {picture.cacheKey(), size, image});
  return image;
}

// A null image for bytes that are no picture, so that the box falls back to a
// coarser one.
QImage DecodeRender(std::string_view bytes) {
  static std::vector<KnownRender> renders;
  for (const KnownRender& known : renders) {
    if (known.bytes == bytes.data()) return known.image;
  }
  QImage image =
      QImage::fromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  Remember(renders, {bytes.data(), image});
  return image;
}

// The image to stretch for a device pixel ratio: the render the ratio wants,
// else the next smaller one the program offers, else the picture itself.
QImage Source(const DecodedPicture& picture, qreal ratio) {
  for (int scale = RenderScale(ratio); scale > 1; --scale) {
    const std::string_view render = picture.sharper[static_cast<std::size_t>(scale - 2)];
    if (render.empty()) continue;
    if (QImage image = DecodeRender(render); !image.isNull()) return image;
  }
  return picture.image;
}

}  // namespace

void SetSharperPictureResolver(SharperPictureResolver newResolver) {
  resolver = newResolver;
  // Pictures decoded before learnt their renders from the resolver of that time.
  decoded.clear();
}

DecodedPicture DecodePicture(std::string_view bytes) {
  if (bytes.empty()) return DecodedPicture{};
  const auto size = static_cast<qsizetype>(bytes.size());
  const QByteArray data = QByteArray::fromRawData(bytes.data(), size);
  for (const KnownPicture& known : decoded) {
    if (known.bytes == data) return known.picture;
  }
  DecodedPicture picture{QImage::fromData(data), {}};
  if (picture.image.isNull()) return {};
  if (resolver != nullptr) {
    for (std::size_t i = 0; i < picture.sharper.size(); ++i) {
      picture.sharper[i] = resolver(bytes, static_cast<int>(i + 2));
    }
  }
  Remember(decoded, {QByteArray(bytes.data(), size), picture});
  return picture;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetPicture(const DecodedPicture& picture) {
  picture_ = picture;
  scaled_ = QImage();
  update();
}

void PictureBox::SetBackground(const QColor& color) {
  background_ = color;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.image.isNull() || width() <= 0 || height() <= 0) {
    painter.fillRect(rect(), background_);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                     static_cast<int>(std::lround(height() * ratio)));
  if (scaled_.size() != pixels) {
    scaled_ = Stretched(Source(picture_, ratio), pixels);
  }
  // A picture with transparent pixels shows the background through them.
  if (scaled_.hasAlphaChannel()) painter.fillRect(rect(), background_);
  // The image has the box's device pixels, so the painter maps it one to one.
  painter.drawImage(QRectF(rect()), scaled_);
}
