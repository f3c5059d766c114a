// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QColor>
#include <QFont>

// Fonts and colours of the form rows as Qt values.

// The program's font (AddProgramFont) at the given character height and
// weight; without it an installed Chinese face, or the application font.
// Height 0 is the window's default.
QFont FontFor(const Font& font);

// The 3D face colour of buttons and dialog backgrounds.
QColor FaceColor();

// `system` stands for the control's own colour.
QColor ColorFor(Color color, const QColor& system);

// The designed text colour, or the system's text colour where the designed one
// would all but vanish on the background it is drawn on: black on the face of a
// dark or high-contrast theme.
QColor ReadableTextColor(const QColor& designed, const QColor& background,
                         const QColor& systemText);
