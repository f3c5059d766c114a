// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// The one reader of a number at the start of a text (UTF-8): an optional sign, then decimal
// digits up to the first other character; no digits reads as 0. Its users (the drill, and
// the toolkit's tag lookup and answer box) differ on purpose in three ways, which they name
// by the reading they pass.
struct IntegerReading {
  // Leading spaces, tabs and line breaks are passed over.
  bool skipWhiteSpace;
  // The full-width row of the Chinese national character set (０-９, ＋, －, the ideographic
  // space, ...) reads as the ASCII it stands for.
  bool foldFullWidth;
  // Digits beyond 32 bits wrap around as a 32-bit integer; otherwise the value saturates
  // at 64 bits, so that a caller clamping to 32 bits clamps any longer number alike.
  bool wrap32;
};

namespace leading_integer_detail {

// Decodes one UTF-8 character at `pos` and advances past it. A malformed or overlong
// sequence comes back as its first byte alone, which is no digit and so ends a number.
constexpr char32_t NextChar(std::string_view text, std::size_t& pos) {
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

// The full-width row and four symbols of the punctuation row read as their ASCII
// look-alikes.
constexpr char32_t FoldFullWidth(char32_t c) {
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

constexpr bool IsWhiteSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r');
}

}  // namespace leading_integer_detail

constexpr std::int64_t ReadLeadingInteger(std::string_view text, IntegerReading reading) {
  namespace detail = leading_integer_detail;
  std::size_t pos = 0;
  char32_t c = 0;
  auto advance = [&] {
    if (pos >= text.size()) {
      c = 0;
    } else if (reading.foldFullWidth) {
      c = detail::FoldFullWidth(detail::NextChar(text, pos));
    } else {
      c = static_cast<unsigned char>(text[pos++]);
    }
  };
  advance();
  if (reading.skipWhiteSpace) {
    while (detail::IsWhiteSpace(c)) advance();
  }
  bool negative = false;
  if (c == U'+' || c == U'-') {
    negative = c == U'-';
    advance();
  }
  constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max() / 10 - 9;
  std::uint32_t wrapped = 0;
  std::int64_t magnitude = 0;
  while (c >= U'0' && c <= U'9') {
    const auto digit = static_cast<std::uint32_t>(c - U'0');
    wrapped = wrapped * 10u + digit;
    if (magnitude < kSaturated) magnitude = magnitude * 10 + digit;
    advance();
  }
  if (reading.wrap32) {
    if (negative) wrapped = 0u - wrapped;
    return static_cast<std::int32_t>(wrapped);
  }
  return negative ? -magnitude : magnitude;
}
