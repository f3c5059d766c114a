// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Reads the samples of bench/startup.sh on standard input, one launch a line:
//
//   WHO MS_TO_MAP MS_TO_FIRST_FRAME PEAK_RSS_KIB RSS_KIB CPU_MS
//
// WHO being 0 for the program and 1 for the floor, and prints their medians and
// 10th–90th percentiles as a Markdown table. Exits 1 on a malformed line or when
// either side has no sample.

namespace {

constexpr std::size_t kColumns = 5;

struct Figure {
  const char* label;
  std::size_t column;
  double scale;
  const char* unit;
};

constexpr std::array kFigures = {
    Figure{"launch to window mapped", 0, 1, "ms"},
    Figure{"launch to first drawn frame", 1, 1, "ms"},
    Figure{"CPU time used by the first frame", 4, 1, "ms"},
    Figure{"peak RSS at first frame", 2, 1024, "MiB"},
    Figure{"RSS at first frame", 3, 1024, "MiB"},
};

using Samples = std::array<std::vector<double>, kColumns>;

std::string Cell(const Spread& s, const Figure& f) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f %s (%.1f–%.1f)", s.median / f.scale, f.unit,
                s.low / f.scale, s.high / f.scale);
  return text;
}

}  // namespace

int main() {
  std::array<Samples, 2> samples;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    int who = -1;
    std::array<double, kColumns> values{};
    fields >> who;
    for (double& value : values) fields >> value;
    if (!fields || (who != 0 && who != 1)) {
      std::fprintf(stderr, "startup_table: malformed sample: %s\n", line.c_str());
      return 1;
    }
    for (std::size_t c = 0; c < kColumns; ++c) samples[who][c].push_back(values[c]);
  }
  if (samples[0][0].empty() || samples[1][0].empty()) {
    std::fprintf(stderr, "startup_table: no samples of the program or of the floor\n");
    return 1;
  }
  std::printf("| Figure | Tavrin | Floor | Ratio |\n|---|---|---|---|\n");
  for (const Figure& f : kFigures) {
    const Spread program = Summarise(samples[0][f.column]);
    const Spread floor = Summarise(samples[1][f.column]);
    std::printf("| %s | %s | %s | %.2f× |\n", f.label, Cell(program, f).c_str(),
                Cell(floor, f).c_str(), program.median / floor.median);
  }
  return 0;
}
