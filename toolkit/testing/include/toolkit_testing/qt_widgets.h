// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"
#include "toolkit/form.h"

#include <QImage>

#include <optional>

class QWidget;

// The Qt binding's widgets, for tests and benchmarks that drive them as a user
// would (keys, clicks, closing) and look at their pixels, captions and kinds.
// Only the Qt binding implements it; the program works through toolkit.h.

// The widget a reference names, a control's or the window's own, to drive or
// to look at. A window that is not loaded, or a control it does not hold, is
// fatal.
QWidget& WidgetOf(ControlRef ref);

// The rest reads what the toolkit keeps and changes nothing.

// Entries of the window's control list, which the tag lookup walks.
int ControlCount(WindowId window);

// The picture a picture box holds, at the picture's own size; a null image
// when it holds none or is no picture box.
QImage PictureOf(ControlRef pictureBox);
QImage PictureOf(const QWidget& pictureBox);

// The designed kind of a control's widget; nothing for other widgets.
std::optional<ControlKind> KindOf(const QWidget& widget);

// A label's caption as it is drawn; nothing for other widgets.
std::optional<QString> CaptionOf(const QWidget& label);
