// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"
#include "toolkit/form.h"

#include <QImage>

#include <optional>

class QWidget;

// Read-only access to what the toolkit shows, for tests and benchmarks that
// look at pixels or count controls. The program itself works through toolkit.h.

// The widget a reference names: a control's, or the window's own. A window
// that is not loaded, or a control it does not hold, is fatal.
QWidget& WidgetOf(ControlRef ref);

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
