// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"

#include <cstdint>
#include <string>

// What the rows need to see or do beyond the toolkit's interface, one
// implementation per binding (probe_qt.cpp, probe_web.cpp).

// A user's click on the control, or a key (by its key code; 13 is Enter)
// pressed in it, queued to arrive only when the toolkit next dispatches events.
void PostClick(ControlRef control);
void PostKey(ControlRef control, int keyCode);

// What the toolkit announced last over the control and has not withdrawn; ""
// when nothing.
std::string AnnouncedText(ControlRef control);

// How many announcements the window holds that readers could still find.
int NoticesInWindow(std::int32_t windowId);

// Whether the window has the keyboard; false for a window not loaded.
bool IsFrontWindow(std::int32_t windowId);

// Whether the picture box draws a picture.
bool ShowsPicture(ControlRef pictureBox);

// Whether screen readers find the control at all.
bool HiddenFromReaders(ControlRef control);
