// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_cpu.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

// Adds up the first field of each thread's schedstat, the nanoseconds that thread has run. A
// process that is gone sets `error` and yields no entries, so the result is 0. A thread whose file
// cannot be read is skipped.
std::int64_t ProcessCpuNanoseconds(pid_t pid) {
  std::int64_t total = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    std::int64_t running = 0;
    if (schedstat >> running) total += running;
  }
  return total;
}
