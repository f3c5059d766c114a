// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells an X11 window manager that `window` belongs over `owner` (WM_TRANSIENT_FOR).
// Qt's X11 plugin writes that hint only for dialog-type windows and removes it from
// others as it shows them, so this runs once the window is shown. Elsewhere (Wayland,
// Windows, offscreen) the transient parent Qt passes on is enough, and this does nothing.
void KeepTransientOnX11(QWidget& window, QWidget& owner);
