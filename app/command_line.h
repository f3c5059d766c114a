// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

enum class CommandLineAction { kRun, kHelp, kVersion, kError };

struct CommandLine {
  CommandLineAction action = CommandLineAction::kRun;
  // For kError: what was wrong, in one line.
  std::string error;
  // -platform was given, so the display need not come from the environment.
  bool choosesPlatform = false;
};

// Reads the arguments after the program name without touching the display, so that
// --help and --version work anywhere. Qt's own options are let through for QApplication.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

// What --help prints.
std::string UsageText();
