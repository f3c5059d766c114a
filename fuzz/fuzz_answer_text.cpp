// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the answer box's normalisation against a model that reads the
// leading integer exactly, however long, and clamps it to 32 bits.
#include "answer_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Model(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  while (pos < text.size() && text[pos] == '0') ++pos;
  std::string digits;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') digits += text[pos++];
  if (digits.empty()) return "";
  // Anything past ten digits is beyond 32 bits either way.
  const long long magnitude = digits.size() > 10 ? 1LL << 40 : std::stoll(digits);
  long long value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) value = INT32_MAX;
  if (value < INT32_MIN) value = INT32_MIN;
  return std::to_string(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (NormalizedAnswerText(text) != Model(text)) std::abort();
  return 0;
}
