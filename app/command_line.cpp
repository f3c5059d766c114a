// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "assets/maker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// One option Qt takes out of argv for itself: its name without dashes, and whether it consumes the
// following argument as its value when no '=' joins one on.
struct QtOption {
  std::string_view name;
  bool takesValue;
  // Also accepted as -name=value.
  bool takesJoinedValue;
};

// The options that QGuiApplication, QApplication and the X11 platform plugin take out of
// argv for themselves.
constexpr std::array kQtOptions{
    QtOption{"platform", true, false},
    QtOption{"platformpluginpath", true, false},
    QtOption{"platformtheme", true, false},
    QtOption{"plugin", true, false},
    QtOption{"qwindowgeometry", true, false},
    QtOption{"qwindowicon", true, false},
    QtOption{"qwindowtitle", true, false},
    QtOption{"reverse", false, false},
    QtOption{"session", true, false},
    QtOption{"style", true, true},
    QtOption{"stylesheet", true, true},
    QtOption{"widgetcount", false, false},
    QtOption{"qmljsdebugger", false, true},
    QtOption{"display", true, false},
    QtOption{"geometry", true, false},
    QtOption{"title", true, false},
    QtOption{"name", true, false},
    QtOption{"visual", true, false},
    QtOption{"nograb", false, false},
    QtOption{"dograb", false, false},
    QtOption{"sync", false, false},
};

// Linear search by exact name over kQtOptions; returns a pointer into the static table, or nullptr
// for a name not listed.
const QtOption* FindQtOption(std::string_view name) {
  const auto found = std::ranges::find(kQtOptions, name, &QtOption::name);
  return found == kQtOptions.end() ? nullptr : &*found;
}

}  // namespace

// Checks every argument before any Qt object exists and reports at most one error: the first bad
// argument ends the scan, so 'tavrin --help -x' is an error, not help. Help wins over version when
// both appear, in either order.
CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine result;
  bool help = false;
  bool version = false;
  const auto fail = [&](std::string error) {
    result.action = CommandLineAction::kError;
    result.error = std::move(error);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "-v" || argument == "--version") {
      version = true;
      continue;
    }
    // Anything not starting with '-', and a lone '-', is rejected here; the program takes no plain
    // argument.
    if (argument.size() < 2 || argument[0] != '-') {
      return fail("unexpected argument '" + std::string(argument) + "'");
    }
    // Qt reads --name as -name.
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool joined = equals != std::string_view::npos;
    // Only the part before '=' names the option: '--style=fusion' looks up 'style', while
    // '--platform=xcb' is unknown because platform has no joined form.
    if (joined) name = name.substr(0, equals);
    const QtOption* option = FindQtOption(name);
    if (option == nullptr || (joined && !option->takesJoinedValue)) {
      return fail("unknown option '" + std::string(argument) + "'");
    }
    // The next argument is consumed whatever it is, so in '-style -h' the '-h' is the style name
    // and help is not set.
    if (option->takesValue && !joined) {
      if (i + 1 == arguments.size()) {
        return fail("option '" + std::string(argument) + "' needs a value");
      }
      ++i;
    }
    // Set for -platform and --platform alike, once its value is known to be there.
    if (option->name == "platform") result.choosesPlatform = true;
  }
  if (help) {
    result.action = CommandLineAction::kHelp;
  } else if (version) {
    result.action = CommandLineAction::kVersion;
  }
  return result;
}

std::string UsageText() {
  std::string text =
      "Usage: tavrin [OPTION]... [QT OPTION]...\n"
      "A counting drill for first-grade sums within 20: count the fruit, type the number,\n"
      "press Enter.\n"
      "\n"
      "  -h, --help       show this help and exit\n"
      "  -v, --version    show the version and exit\n"
      "\n"
      "Qt's own options work too, among them -platform NAME, -reverse and -style NAME.\n"
      "\n";
  // Chosen at compile time, so a build leaves the other sentence out entirely.
  if constexpr (kOpensMakerPage) {
    text += "Closing the main window and pressing a banner open the maker's page, ";
    text += kMakerAddress;
    text += ",\nin the web browser.\n";
  } else {
    text += "This build never opens the maker's page in the web browser.\n";
  }
#ifdef _WIN32
  // Windows has no manual pages; what ships beside the program is its licence texts.
  text += "The licence texts are in the licenses folder beside tavrin.exe.\n";
#else
  // Every build not for Windows points to the manual page.
  text += "The manual page is tavrin(6).\n";
#endif
  return text;
}
