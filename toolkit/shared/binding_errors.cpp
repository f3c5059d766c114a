// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binding_errors.h"

#include "form_rows.h"

#include <cstdio>
#include <string>

void Fail(const BindingError& error) {
  // RuntimeError ends the program, which keeps the [[noreturn]] that Fail is declared with.
  RuntimeError(error.code, error.message);
}

void CheckFormOrFail(const Form& form, bool startup) {
  const std::string fault = FormFault(form);
  if (fault.empty()) return;
  // The reason goes to stderr before the fatal error, because the box the user sees gives only the
  // error's own text.
  std::fprintf(stderr, "form %d cannot be loaded: %s\n", static_cast<int>(form.window.id),
               fault.c_str());
  Fail(startup ? kStartupWindow : kLoadWindow);
}
