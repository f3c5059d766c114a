// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Each binding's "错误" box with the whole text of a fatal runtime error (or, where no box
// can be shown, the text on stderr). Returns once the user has seen it, or at once where the
// box stays on its own; RuntimeError (toolkit.h) then ends the program.
void ShowFatalBox(const std::string& text);
