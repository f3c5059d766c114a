// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/answer_text.h"

#include "leading_integer.h"

#include <cstdint>
#include <limits>

// The value from LeadingInteger is clamped to the 32-bit range, so "99999999999" gives
// "2147483647"; a zero result gives empty text rather than "0".
std::string NormalizedAnswerText(std::string_view text) {
  std::int64_t value = LeadingInteger(text);
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (value < kMin) value = kMin;
  if (value > kMax) value = kMax;
  if (value == 0) return {};
  return std::to_string(value);
}

bool IsAcceptedAnswerChar(char32_t c) {
  // Only ASCII digits and '-' count as typing, so fullwidth digits are dropped.
  if (c < 32 || c == 127) return true;  // control keys (Backspace, Enter, Delete...) pass
  return (c >= U'0' && c <= U'9') || c == U'-';
}
