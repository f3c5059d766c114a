// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While a modal window is open, Tab and Shift+Tab go round the controls of the
// windows that take input, as on the desktop, instead of leaving the page for
// the browser's own bars, where Escape and typed keys no longer reach the
// program. Installed once.
void KeepTabInModalWindows();
