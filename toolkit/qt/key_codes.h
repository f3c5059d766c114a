// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

// The Windows virtual-key code of a key press (13 for both Enter keys, 27
// Escape, '0'..'9' and 'A'..'Z' as their ASCII codes); 0 for keys without one.
int VirtualKeyCode(const QKeyEvent& event);
