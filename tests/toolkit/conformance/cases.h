// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

// The behaviour every binding of the toolkit must show, one row per case. A
// row's procedure runs on the fixture window (fixture_form.h) just loaded, with
// a fresh record, and tells what it saw as text. A fatal runtime error ends it;
// the runner then takes FatalOutcome (fatal_outcome.h) as what it saw.
struct Case {
  std::string_view name;
  std::string (*run)();
  std::string_view expected;
};

std::span<const Case> Cases();

// nullptr for a name no row has.
const Case* FindCase(std::string_view name);
