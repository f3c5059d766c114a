// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_memory.h"

#include <cstdio>
#include <cstring>
#include <string>

// Scans the status file for the VmRSS and VmHWM lines, both given in kB. A field that is not found
// keeps its 0. A file that cannot be opened returns both zeros.
ProcessMemory ReadProcessMemory(pid_t pid) {
  const std::string path =
      pid == 0 ? std::string("/proc/self/status") : "/proc/" + std::to_string(pid) + "/status";
  ProcessMemory memory;
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return memory;
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    long kib = 0;
    if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1) memory.residentKib = kib;
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) memory.peakResidentKib = kib;
  }
  std::fclose(file);
  return memory;
}
