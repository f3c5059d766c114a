// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"
#include "toolkit/form.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A window with one control of every kind and a second, small window, free of
// any platform; their handlers write what reaches them into `record`.

inline constexpr std::int32_t kFixtureId = 31;
inline constexpr std::int32_t kSecondId = 32;
inline constexpr WindowId kFixture = static_cast<WindowId>(kFixtureId);
inline constexpr WindowId kSecond = static_cast<WindowId>(kSecondId);
inline constexpr ControlRef kFixtureSelf{kFixtureId, kFixtureId};
inline constexpr ControlRef kSecondSelf{kSecondId, kSecondId};

// The fixture window's controls.
enum : std::int32_t {
  kLabel = 1,
  kWrapLabel,
  kButton,
  kEdit,
  kCombo,
  kGroup,
  kGroupChild,  // a label inside the group box
  kPictureA,
  kPictureB,  // hidden at load
};
// The second window's.
enum : std::int32_t {
  kSecondEdit = 1,
  kSecondButton,
};

constexpr ControlRef In(std::int32_t control) {
  return {kFixtureId, control};
}
constexpr ControlRef InSecond(std::int32_t control) {
  return {kSecondId, control};
}

// A whole 1 × 1 GIF file: the picture both picture boxes are designed with.
std::string_view TinyGif();

const Form& FixtureForm();
const Form& SecondForm();

struct FixtureRecord {
  int created = 0;
  double visibleInCreated = -1;  // the window's own visible property, read in its created handler
  int willBeDestroyed = 0;
  int clicks = 0;
  std::vector<int> keys;
  // The will-be-destroyed handler closes its own window again (on its first
  // three raises only, so that a binding that raises it every time shows a
  // count instead of running out of stack).
  bool closeAgainWhenClosing = false;
  int secondCreated = 0;
  // Keys pressed in the second window's box, and whether the window was still
  // loaded when the last of them reached it.
  std::vector<int> secondKeys;
  bool secondLoadedAtKey = false;
  // Run by the second window's created handler once it has focused its box.
  void (*onSecondCreated)() = nullptr;
  // The fixture window's disabled property, read in the second window's
  // button handler, which closes the second window.
  double fixtureDisabledInSecond = -1;
};
extern FixtureRecord record;
