// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parent_console.h"

#include <windows.h>

#include <cstdio>

namespace {

// True when the stream has nowhere to go: a GUI program started from a console gets no
// handle, while one whose output was redirected gets the file or pipe.
bool GoesNowhere(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
         GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseParentConsole() {
  const bool output = GoesNowhere(STD_OUTPUT_HANDLE);
  const bool errors = GoesNowhere(STD_ERROR_HANDLE);
  if (!output && !errors) return;
  if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) return;
  if (output && std::freopen("CONOUT$", "w", stdout) == nullptr) return;
  if (errors) static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}
