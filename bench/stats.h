// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle and the spread of a set of timings: the median and the 10th and
// 90th percentiles (nearest rank).
struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
};

inline double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const auto rank =
      static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(rank, sorted.size() - 1)];
}

inline Spread Summarise(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return {Percentile(samples, 0.5), Percentile(samples, 0.1), Percentile(samples, 0.9)};
}
