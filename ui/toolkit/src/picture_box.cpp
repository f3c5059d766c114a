// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include <QByteArray>
#include <QPainter>

#include <vector>

namespace {

// The same few pictures are shown again and again: every question copies the
// template fruit up to 19 times and every judgement sets a mark. Each picture is
// decoded and stretched once; the boxes share the images.
constexpr std::size_t kRemembered = 16;

struct DecodedPicture {
  QByteArray bytes;
  QImage image;
};

struct StretchedPicture {
  qint64 source;  // the cacheKey of the unstretched image
  QSize size;
  QImage image;
};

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

}  // namespace

std::optional<QImage> DecodePicture(std::string_view bytes) {
  if (bytes.empty()) return QImage();
  static std::vector<DecodedPicture> decoded;
  const auto size = static_cast<qsizetype>(bytes.size());
  const QByteArray data = QByteArray::fromRawData(bytes.data(), size);
  for (const DecodedPicture& known : decoded) {
    if (known.bytes == data) return known.image;
  }
  QImage image = QImage::fromData(data);
  if (image.isNull()) return std::nullopt;
  Remember(decoded, {QByteArray(bytes.data(), size), image});
  return image;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetPicture(const QImage& picture) {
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
  if (picture_.isNull() || width() <= 0 || height() <= 0) {
    painter.fillRect(rect(), background_);
    return;
  }
  if (scaled_.size() != size()) {
    scaled_ = Stretched(picture_, size());
  }
  // A picture with transparent pixels shows the background through them.
  if (scaled_.hasAlphaChannel()) painter.fillRect(rect(), background_);
  painter.drawImage(0, 0, scaled_);
}
