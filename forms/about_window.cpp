// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/about_window.h"

#include "assets/maker.h"
#include "drill/ids.h"
#include "toolkit/text_metrics.h"
#include "toolkit/toolkit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

// Room kept between the address and the words on either side of the gap.
constexpr double kGapMargin = 3;
// An address too long for the gap is condensed, down to this stretch.
constexpr int kNarrowestStretch = 75;

// The last run of spaces in a caption, as byte offsets [begin, end).
std::optional<std::pair<std::size_t, std::size_t>> LastBlankRun(const std::string& caption) {
  const std::size_t last = caption.rfind(' ');
  if (last == std::string::npos) return std::nullopt;
  std::size_t begin = last;
  while (begin > 0 && caption[begin - 1] == ' ') --begin;
  return std::pair{begin, last + 1};
}

}  // namespace

void MakerPagePressed(const EventArgs&) {
  if constexpr (kOpensMakerPage) ShellOpen(kMakerAddress);
}

void PlaceMakerAddress(const EventArgs&) {
  const auto blanks = LastBlankRun(GetText(kAboutDescription, Property::kCaption));
  if (!blanks) return;
  const std::optional<TextSpan> gap = CaptionSpan(kAboutDescription, blanks->first, blanks->second);
  if (!gap) return;
  const double originLeft = GetNumber(kAboutDescription, Property::kLeft);
  const double originTop = GetNumber(kAboutDescription, Property::kTop);

  const std::string addressText = GetText(kAboutAddress, Property::kCaption);
  double textWidth = TextAdvance(kAboutAddress, addressText);
  const double room = gap->right - gap->left - 2 * kGapMargin;
  if (textWidth > room) {
    // The address is a few characters longer than the gap in the text: set
    // it a little narrower rather than over the words after the gap.
    SetFontStretch(kAboutAddress, std::max(kNarrowestStretch,
                                           static_cast<int>(std::floor(100 * room / textWidth))));
    textWidth = TextAdvance(kAboutAddress, addressText);
  }
  const LineMetrics metrics = FontLineMetrics(kAboutAddress);
  // Centred in the gap, but never over the words before it when the gap is
  // too narrow.
  const double left =
      originLeft + gap->left + std::max(0.0, (gap->right - gap->left - textWidth) / 2);
  // The label centres its one line; its baseline goes on the gap's.
  const double height = GetNumber(kAboutAddress, Property::kHeight);
  const double ownBaseline = (height - metrics.ascent - metrics.descent) / 2 + metrics.ascent;
  const double top = originTop + gap->baseline - ownBaseline;
  SetNumber(kAboutAddress, Property::kLeft, std::round(left));
  SetNumber(kAboutAddress, Property::kTop, std::round(top));
  if (textWidth > GetNumber(kAboutAddress, Property::kWidth)) {
    SetNumber(kAboutAddress, Property::kWidth, std::ceil(textWidth));
  }
}

std::string SpokenAboutText(std::string_view description, std::string_view address) {
  std::string text(description);
  if (const auto blanks = LastBlankRun(text)) {
    // Built by appending: MinGW's GCC 12 warns falsely of an overlap when a
    // literal is prepended to a temporary.
    std::string spokenAddress(" ");
    spokenAddress.append(address).append(" ");
    text.replace(blanks->first, blanks->second - blanks->first, spokenAddress);
  }
  std::string spoken;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::size_t first = text.find_first_not_of(' ', start);
    if (first != std::string::npos && first < end) spoken.append(text, first, end - first);
    start = end + 2;
  }
  return spoken;
}

void AboutCreated(const EventArgs& args) {
  PlaceMakerAddress(args);
  SetAccessibleName(kAboutDescription,
                    SpokenAboutText(GetText(kAboutDescription, Property::kCaption),
                                    GetText(kAboutAddress, Property::kCaption)));
  SetHiddenFromReaders(kAboutAddress, true);
  SetHiddenFromReaders(kAboutSlogan, true);
}
