// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fatal_outcome.h"

std::string FatalOutcome(RuntimeErrorCode code, std::string_view text) {
  constexpr std::string_view kMessageLead = "错误信息：";
  const std::size_t at = text.find(kMessageLead);
  // A text without the lead is shown whole, so that its form is seen to be wrong.
  const std::string_view message =
      at == std::string_view::npos ? text : text.substr(at + kMessageLead.size());
  return "fatal " + std::to_string(static_cast<std::int32_t>(code)) + " " + std::string(message);
}
