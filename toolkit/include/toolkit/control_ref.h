// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A window's id. The toolkit knows no window of the program: the values are
// defined by the program's own ids, which complete this declaration.
enum class WindowId : std::int32_t;

// One control of one window; a window addresses itself with its own id as the
// control id.
struct ControlRef {
  std::int32_t window = 0;
  std::int32_t control = 0;
  friend constexpr bool operator==(ControlRef, ControlRef) = default;
};

// Run-time copies get fresh ids from here on, never reused; designed controls
// stay below.
inline constexpr std::int32_t kFirstCopyId = 1000;

// Control properties by number.
enum class Property : std::int32_t {
  kLeft = 0,
  kTop = 1,
  kWidth = 2,
  kHeight = 3,
  kTag = 4,
  kVisible = 5,
  kDisabled = 6,
  kCaption = 8,  // a label's or window's caption, an edit box's text
  kPicture = 10,
  kSelection = 19,  // a combo box's selected index, 0-based
};
