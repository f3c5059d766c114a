// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/leading_integer.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The rules of the answer box, the same in every binding.

// The answer box's own text, when it tidies it on losing the focus.
inline constexpr IntegerReading kAnswerBoxNumber{false, false, false};

// What the answer box does to its text when it loses the focus: the leading
// integer (optional sign, then digits) read as 64 bits, clamped to 32 bits and
// written in plain decimal; 0 becomes the empty text.
inline std::string NormalizedAnswerText(std::string_view text) {
  std::int64_t value = ReadLeadingInteger(text, kAnswerBoxNumber);
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (value < kMin) value = kMin;
  if (value > kMax) value = kMax;
  if (value == 0) return {};
  return std::to_string(value);
}

// Whether a typed printable character may enter the answer box.
constexpr bool IsAcceptedAnswerChar(char32_t c) {
  if (c < 32 || c == 127) return true;  // control keys (Backspace, Enter, Delete...) pass
  return (c >= U'0' && c <= U'9') || c == U'-';
}

// How many characters the box holds.
inline constexpr int kAnswerMaxLength = 2;
