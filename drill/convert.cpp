// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/convert.h"

#include <cstdio>

namespace {

// Decodes one UTF-8 character at `pos` and advances past it. A malformed or
// overlong sequence comes back as its first byte alone, which is no digit and
// so ends a number.
char32_t NextChar(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  ++pos;
  if (lead < 0x80) return lead;
  const std::size_t length = (lead >> 5) == 0x6    ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length == 0 || pos + length - 1 > text.size()) return lead;
  char32_t c = lead & (0x7Fu >> length);
  for (std::size_t i = 0; i + 1 < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return lead;
    c = (c << 6) | (next & 0x3Fu);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return lead;
  pos += length - 1;
  return c;
}

// The full-width row of the Chinese national character set and four symbols
// of its punctuation row read as their ASCII look-alikes.
char32_t FoldFullWidth(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5D && c != 0xFF04) return c - 0xFEE0;
  switch (c) {
    case 0xFFE5:
      return U'$';  // the row's yen sign stands where ＄ would
    case 0xFFE3:
      return U'~';  // its overline ends the row
    case 0x3000:
      return U' ';
    case 0xFF5E:
    case 0x301C:
      return U'~';
    case 0x2605:
    case 0x2606:
      return U'*';
    default:
      return c;
  }
}

bool IsSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r');
}

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
  std::size_t pos = 0;
  char32_t c = 0;
  auto advance = [&] { c = pos < text.size() ? FoldFullWidth(NextChar(text, pos)) : 0; };
  advance();
  while (IsSpace(c)) advance();
  bool negative = false;
  if (c == U'+' || c == U'-') {
    negative = c == U'-';
    advance();
  }
  std::uint32_t value = 0;
  while (c >= U'0' && c <= U'9') {
    value = value * 10u + static_cast<std::uint32_t>(c - U'0');
    advance();
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::string NumberText(std::int32_t value) {
  return std::to_string(value);
}

std::string NumberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.13g", value);
  return buffer;
}
