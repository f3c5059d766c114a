// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/convert.h"

#include "toolkit/leading_integer.h"

#include <cstdio>

namespace {

// A typed answer or a counter's caption, read as the drill reads numbers.
constexpr IntegerReading kTypedNumber{true, true, true};

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
  return static_cast<std::int32_t>(ReadLeadingInteger(text, kTypedNumber));
}

std::string NumberText(std::int32_t value) {
  return std::to_string(value);
}

std::string NumberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.13g", value);
  return buffer;
}
