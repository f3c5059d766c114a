// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shell_recorder.h"

#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <string_view>

namespace {

// Filled by Record in the order the shell hook is called, and kept across tests until
// ClearOpenedAddresses empties it; OpenedAddresses hands out a reference to it.
std::vector<std::string> opened;

void Record(std::string_view address) {
  opened.emplace_back(address);
}

}  // namespace

void InstallShellRecorder() {
  SetShellOpenHook(Record);
}

const std::vector<std::string>& OpenedAddresses() {
  return opened;
}

void ClearOpenedAddresses() {
  opened.clear();
}
