/*
 * Decodes picture bytes into an image and shows it stretched over a background colour. The scaled
 * copy is cached until the picture or the widget size changes.
 */
#include "ui/picture_box.h"

#include <QByteArray>
#include <QPainter>

std::optional<QImage> DecodePicture(std::string_view bytes) {
  // Empty bytes mean no picture and give a null image, not a failure. Only undecodable bytes give
  // nullopt.
  if (bytes.empty()) return QImage();
  QImage image =
      QImage::fromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (image.isNull()) return std::nullopt;
  return image;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  // Clearing the cache makes the next paint rescale the new picture.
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
    scaled_ = picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // A picture with transparent pixels shows the background through them.
  if (scaled_.hasAlphaChannel()) painter.fillRect(rect(), background_);
  painter.drawImage(0, 0, scaled_);
}
