// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>

// CPU time all threads of a live process have used so far, in nanoseconds (the
// scheduler's own count, so it does not grow while the process waits for a
// CPU on a busy machine); 0 where unknown.
std::int64_t ProcessCpuNanoseconds(pid_t pid);
