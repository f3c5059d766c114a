// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

// Resident set of a process as the kernel counts it, in KiB; 0 where unknown.
struct ProcessMemory {
  long residentKib = 0;
  long peakResidentKib = 0;  // the high-water mark since the process started
};

// pid 0 reads the calling process.
ProcessMemory ReadProcessMemory(pid_t pid = 0);
