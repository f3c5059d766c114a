// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_weight.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kNormalWeight = 400;
// The directory header is followed by 16-byte table records. The code reads each record's tag at
// 0, offset at 8 and length at 12.
constexpr std::size_t kDirectoryHeader = 12;
constexpr std::size_t kTableRecord = 16;
constexpr std::size_t kWeightAt = 4;  // in the OS/2 table, after version and xAvgCharWidth

// There is no bounds check here, so callers keep at + count within the bytes. For example, bytes
// 0x01 0x90 with count 2 read as 400.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

bool IsSignature(std::string_view tag) {
  return tag == std::string_view("\0\1\0\0", 4) || tag == "OTTO" || tag == "true";
}

}  // namespace

std::optional<int> FontFaceWeight(std::string_view bytes) {
  if (bytes.size() < kDirectoryHeader || !IsSignature(bytes.substr(0, 4))) return std::nullopt;
  const std::size_t tables = BigEndian(bytes, 4, 2);
  // Dividing rather than multiplying cannot overflow. A 100-byte file allows at most (100 - 12) /
  // 16 = 5 records.
  if (tables > (bytes.size() - kDirectoryHeader) / kTableRecord) return std::nullopt;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = kDirectoryHeader + i * kTableRecord;
    if (bytes.substr(record, 4) != "OS/2") continue;
    const std::size_t offset = BigEndian(bytes, record + 8, 4);
    const std::size_t length = BigEndian(bytes, record + 12, 4);
    // Written as `length > size - offset` so the sum cannot overflow. The table must reach the two
    // weight bytes at 4..5.
    if (offset > bytes.size() || length > bytes.size() - offset || length < kWeightAt + 2) {
      return std::nullopt;
    }
    const int weight = static_cast<int>(BigEndian(bytes, offset + kWeightAt, 2));
    return weight >= 1 && weight <= 1000 ? weight : kNormalWeight;
  }
  // This is reached when no record is tagged OS/2, including a file with zero tables.
  return kNormalWeight;
}
