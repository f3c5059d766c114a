// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/random.h"

#include "toolkit/toolkit.h"

#include <chrono>

namespace {
std::uint32_t generatorState = 0;
}

// steady_clock is CLOCK_MONOTONIC on Linux: time since boot, not wall time.
std::uint32_t TickCount() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void SeedRandom(std::uint32_t seed) {
  generatorState = seed;
}

std::int32_t Random(std::int32_t lo, std::int32_t hi) {
  // An empty range would be a division by zero or a value outside it.
  if (hi < lo) RuntimeError(RuntimeErrorCode::kNone, "无效的范围");
  if (lo == hi) return lo;
  generatorState = generatorState * 214013u + 2531011u;
  const std::int64_t r = (generatorState >> 16) & 0x7FFFu;
  // In 64 bits: the size of the whole 32-bit range does not fit in 32.
  const std::int64_t size = std::int64_t{hi} - lo + 1;
  return static_cast<std::int32_t>(lo + r % size);
}
