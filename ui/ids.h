#pragma once

#include <cstdint>

// Ids of windows and of their designed controls. Ids are unique in the program:
// windows are 1 and 2, the main window's controls 101.., the About window's 201..;
// run-time copies get fresh ids from kFirstCopyId on, never reused.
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

struct ControlRef {
  std::int32_t window = 0;
  std::int32_t control = 0;
  friend constexpr bool operator==(ControlRef, ControlRef) = default;
};

constexpr ControlRef Ref(MainControl c) {
  return {static_cast<std::int32_t>(WindowId::kMain), static_cast<std::int32_t>(c)};
}
constexpr ControlRef Ref(AboutControl c) {
  return {static_cast<std::int32_t>(WindowId::kAbout), static_cast<std::int32_t>(c)};
}
