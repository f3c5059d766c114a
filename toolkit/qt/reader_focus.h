// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Tells screen readers again which control of a window that has just become
// active has the focus. The control was focused before the window was shown,
// when no reader heard it, and readers present the window first and then
// wait for a focus event.
void TellReadersTheFocus(QWidget& window);
