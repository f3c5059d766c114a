#include "ui/answer_text.h"

#include <cstdint>
#include <limits>

namespace {

// Reads an optional sign and then decimal digits; stops at the first other
// character. Saturates instead of overflowing: the result is clamped to 32 bits
// afterwards, so any value past the 64-bit range clamps the same way.
std::int64_t LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 9;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (magnitude < kLimit) {
      magnitude = magnitude * 10 + (text[i] - '0');
    }
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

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
  if (c < 32 || c == 127) return true;  // control keys (Backspace, Enter, Delete...) pass
  return (c >= U'0' && c <= U'9') || c == U'-';
}
