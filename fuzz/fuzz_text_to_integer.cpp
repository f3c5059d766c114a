// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks TextToInteger against a byte-level model: only ASCII and the UTF-8
// forms of the full-width digits, signs and the ideographic space can take
// part in a number; every other byte sequence ends it.
#include "drill/convert.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

struct Fold {
  std::string_view utf8;
  char ascii;
};
constexpr Fold kFolds[] = {
    {"\u3000", ' '}, {"＋", '+'}, {"－", '-'}, {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'},
    {"４", '4'},     {"５", '5'}, {"６", '6'}, {"７", '7'}, {"８", '8'}, {"９", '9'},
};

// The next character as the number reader sees it; '\x01' stands for anything
// that can only end a number.
char Next(std::string_view text, std::size_t& pos) {
  for (const Fold& fold : kFolds) {
    if (text.substr(pos).starts_with(fold.utf8)) {
      pos += fold.utf8.size();
      return fold.ascii;
    }
  }
  const auto byte = static_cast<unsigned char>(text[pos++]);
  return byte < 0x80 ? static_cast<char>(byte) : '\x01';
}

std::int32_t Model(std::string_view text) {
  std::size_t pos = 0;
  auto next = [&] { return pos < text.size() ? Next(text, pos) : '\0'; };
  char c = next();
  while (c == ' ' || (c >= '\t' && c <= '\r')) c = next();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = next();
  }
  std::uint64_t value = 0;
  for (; c >= '0' && c <= '9'; c = next())
    value = (value * 10 + std::uint64_t(c - '0')) % (1ull << 32);
  if (negative) value = ((1ull << 32) - value) % (1ull << 32);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (TextToInteger(text) != Model(text)) std::abort();
  return 0;
}
