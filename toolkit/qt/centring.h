// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

class QWidget;

// The frame the window system draws around a top-level widget; none while it
// has not been shown.
QMargins FrameMargins(const QWidget& window);

// Puts the window, frame included, in the middle of the primary screen.
void CentreOnPrimaryScreen(QWidget& window, const QMargins& frame);
