// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"

#include <cstdint>

// Ids of the program's windows and of their designed controls. Ids are unique
// in the program: windows are 1 and 2, the main window's controls 101.., the
// About window's 201..; run-time copies get theirs from the toolkit.
enum class WindowId : std::int32_t {
  kMain = 1,
  kAbout = 2,
};

enum class MainControl : std::int32_t {
  kWindow = 1,  // a window addresses itself with its own id
  标签7 = 101,
  标签_遮住数1图片,
  标签_总数,
  图片框_大括号,
  按钮_判断,
  图片框_正误,
  标签4,
  编辑框_数和,
  标签3,
  图片框_数1图2,
  图片框_数1图1,
  图片框2,
  分组框_20以内分开关,
  标签_遮住数1图片1,
  标签_错题数,
  标签5,
  按钮2,
  按钮1,
  标签1,
  标签_出题数量,
  按钮_归零,
  标签6,
  标签2,
  组合框_20以内范围,
};

enum class AboutControl : std::int32_t {
  kWindow = 2,
  标签4 = 201,
  图片框2,
  透明标签1,
  标签1,
};

constexpr ControlRef Ref(MainControl c) {
  return {static_cast<std::int32_t>(WindowId::kMain), static_cast<std::int32_t>(c)};
}
constexpr ControlRef Ref(AboutControl c) {
  return {static_cast<std::int32_t>(WindowId::kAbout), static_cast<std::int32_t>(c)};
}

// The short names the drill, the windows and the tests use for the controls
// they reach by hand.
inline constexpr ControlRef kMainWindow = Ref(MainControl::kWindow);
inline constexpr ControlRef kAnswerBox = Ref(MainControl::编辑框_数和);
inline constexpr ControlRef kJudgeButton = Ref(MainControl::按钮_判断);
inline constexpr ControlRef kMark = Ref(MainControl::图片框_正误);
inline constexpr ControlRef kSolvedLabel = Ref(MainControl::标签_出题数量);
inline constexpr ControlRef kErrorLabel = Ref(MainControl::标签_错题数);
inline constexpr ControlRef kRangeCombo = Ref(MainControl::组合框_20以内范围);
inline constexpr ControlRef kFruitButton = Ref(MainControl::按钮2);
inline constexpr ControlRef kResetButton = Ref(MainControl::按钮_归零);
inline constexpr ControlRef kAboutButton = Ref(MainControl::按钮1);
inline constexpr ControlRef kBanner = Ref(MainControl::图片框2);
inline constexpr ControlRef kFirstTemplate = Ref(MainControl::图片框_数1图1);
inline constexpr ControlRef kSecondTemplate = Ref(MainControl::图片框_数1图2);
inline constexpr ControlRef kCover = Ref(MainControl::标签_遮住数1图片);
inline constexpr ControlRef kBrace = Ref(MainControl::图片框_大括号);
inline constexpr ControlRef kTotal = Ref(MainControl::标签_总数);
inline constexpr ControlRef kAboutWindow = Ref(AboutControl::kWindow);
inline constexpr ControlRef kAboutDescription = Ref(AboutControl::标签1);
inline constexpr ControlRef kAboutAddress = Ref(AboutControl::透明标签1);
inline constexpr ControlRef kAboutBanner = Ref(AboutControl::图片框2);
inline constexpr ControlRef kAboutSlogan = Ref(AboutControl::标签4);
