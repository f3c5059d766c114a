// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of cases.h on the web binding, one row per page load, as a fatal
// error ends the program: conformance.html?row=<name> loads the fixture window,
// runs the row and leaves its result in window.tavrinConformance (and on the
// page); conformance.html?list leaves the names of all rows there.

#include "cases.h"
#include "fatal_outcome.h"
#include "fixture_form.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

using emscripten::val;

namespace {

const Case* current = nullptr;

void Show(const val& result, const std::string& text) {
  val::global("window").set("tavrinConformance", result);
  val page = val::global("document").call<val>("getElementById", std::string("result"));
  if (!page.isNull()) page.set("textContent", text);
}

void WriteOutcome(std::string_view name, const std::string& outcome, std::string_view expected) {
  const bool passed = outcome == expected;
  val result = val::object();
  result.set("row", std::string(name));
  result.set("outcome", outcome);
  result.set("expected", std::string(expected));
  result.set("passed", passed);
  Show(result, std::string(passed ? "PASS " : "FAIL ") + std::string(name) + "\n" + outcome + "\n" +
                   std::string(expected));
}

// Returns: RuntimeError ends the program after it.
void WriteFatal(RuntimeErrorCode code, std::string_view text) {
  if (current != nullptr) WriteOutcome(current->name, FatalOutcome(code, text), current->expected);
}

void WriteRowNames() {
  val names = val::array();
  std::string text;
  for (const Case& row : Cases()) {
    names.call<void>("push", std::string(row.name));
    text += std::string(row.name) + "\n";
  }
  val result = val::object();
  result.set("rows", names);
  Show(result, text);
}

}  // namespace

int main() {
  const val query = val::global("URLSearchParams").new_(val::global("location")["search"]);
  if (query.call<bool>("has", std::string("list"))) {
    WriteRowNames();
    return 0;
  }
  const val name = query.call<val>("get", std::string("row"));
  current = name.isString() ? FindCase(name.as<std::string>()) : nullptr;
  if (current == nullptr) {
    WriteOutcome(name.isString() ? name.as<std::string>() : "", "no such row", "a row");
    return 0;
  }
  SetRuntimeErrorHook(WriteFatal);
  record = FixtureRecord{};
  LoadWindow(FixtureForm());
  WriteOutcome(current->name, current->run(), current->expected);
  return 0;
}
