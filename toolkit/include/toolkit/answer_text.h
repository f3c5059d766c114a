// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// What the answer box does to its text when it loses the focus: the leading
// integer (optional sign, then digits) read as 64 bits, clamped to 32 bits and
// written in plain decimal; 0 becomes the empty text.
std::string NormalizedAnswerText(std::string_view text);

// Whether a typed printable character may enter the answer box.
bool IsAcceptedAnswerChar(char32_t c);
