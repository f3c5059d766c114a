// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenInBrowser(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
