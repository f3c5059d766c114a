// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {

ShellOpenHook openHook = nullptr;

}  // namespace

void SetShellOpenHook(ShellOpenHook hook) {
  openHook = hook;
}

void ShellOpen(std::string_view address) {
  if (openHook != nullptr) {
    openHook(address);
    return;
  }
  // The address is a bare host name; the desktop needs a scheme to pick a browser.
  const QString bare = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
  QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + bare));
}
