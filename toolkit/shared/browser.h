// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Each binding's way to hand a whole web address to the browser: the desktop's default
// browser, or a new tab that cannot reach back into the page. Never waits; the result is
// ignored. ShellOpen (toolkit.h) calls it unless a test's hook stands in.
void OpenInBrowser(const std::string& url);
