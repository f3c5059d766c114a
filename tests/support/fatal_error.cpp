// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fatal_error.h"

#include <string>

// The text is copied into the runtime_error base, so what() returns it; the code is kept in its
// own field so a test can check both.
FatalError::FatalError(RuntimeErrorCode errorCode, std::string_view text)
    : std::runtime_error(std::string(text)), code(errorCode) {}

namespace {

[[noreturn]] void ThrowFatalError(RuntimeErrorCode code, std::string_view text) {
  throw FatalError(code, text);
}

}  // namespace

void InstallFatalErrorHook() {
  SetRuntimeErrorHook(ThrowFatalError);
}
