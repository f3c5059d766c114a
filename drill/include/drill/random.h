// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Milliseconds since the system started.
std::uint32_t TickCount();

void SeedRandom(std::uint32_t seed);

// An integer in lo..hi, both included; draws nothing when lo equals hi. hi below
// lo is a fatal runtime error.
std::int32_t Random(std::int32_t lo, std::int32_t hi);
