// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QPixmap>

// Qt gives every window without an icon of its own the application's.
void SetProgramIcon(std::string_view pictureBytes) {
  QPixmap pixmap;
  pixmap.loadFromData(
      QByteArray::fromRawData(pictureBytes.data(), static_cast<qsizetype>(pictureBytes.size())));
  QApplication::setWindowIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
}
