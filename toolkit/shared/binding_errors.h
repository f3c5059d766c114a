// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <string_view>

// The fatal runtime errors a binding raises, each with its code and text as the
// program's users see them.
struct BindingError {
  RuntimeErrorCode code;
  std::string_view message;
};

inline constexpr BindingError kWindowNotLoaded{RuntimeErrorCode::kWindowNotLoaded, "窗口未载入"};
inline constexpr BindingError kNoSuchControl{RuntimeErrorCode::kNone, "未找到指定的组件"};
inline constexpr BindingError kTypeMismatch{RuntimeErrorCode::kTypeMismatch,
                                            "数据或数组类型不匹配"};
inline constexpr BindingError kTagNotFound{RuntimeErrorCode::kTagNotFound, "未找到指定标记的组件"};
inline constexpr BindingError kBadPropertyValue{RuntimeErrorCode::kNone, "无效的属性值"};
inline constexpr BindingError kItemIndexBelow{RuntimeErrorCode::kIndexBelow,
                                              "组合框项目索引必须大于等于0"};
inline constexpr BindingError kItemIndexAbove{RuntimeErrorCode::kIndexAbove,
                                              "组合框项目索引超出定义范围"};
inline constexpr BindingError kBadPicture{RuntimeErrorCode::kNone, "无效的图片"};
inline constexpr BindingError kStartupWindow{RuntimeErrorCode::kStartupWindow, "载入启动窗口失败"};
inline constexpr BindingError kLoadWindow{RuntimeErrorCode::kNone, "载入窗口失败"};

[[noreturn]] void Fail(const BindingError& error);

// A form that cannot be loaded is fatal; what is wrong with it goes to the
// standard error. `startup`: no window of the program is loaded yet.
void CheckFormOrFail(const Form& form, bool startup);
