// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/main_spoken_names.h"

#include "drill/ids.h"
#include "toolkit/toolkit.h"

#include <string_view>

namespace {

struct SpokenRow {
  MainControl control;
  std::string_view name;  // empty: a label's caption is its name
  std::string_view description;
};

constexpr SpokenRow kSpoken[] = {
    {MainControl::编辑框_数和, "得数", ""},  // the question comes with each question
    {MainControl::按钮_判断, "判断", "检查得数，也可以按回车键"},
    {MainControl::图片框_正误, "", "判断结果"},
    {MainControl::标签_出题数量, "", "总题数"},
    {MainControl::标签_错题数, "", "错次数"},
    // As the label beside it says.
    {MainControl::组合框_20以内范围, "范围", "两组一共不超过几"},
    {MainControl::按钮2, "换种水果", "下一题起换一种水果图片"},
    {MainControl::按钮_归零, "归零", "清除总题数和错次数"},
    {MainControl::按钮1, "关于", "关于本程序"},
    {MainControl::标签_遮住数1图片, "", "未知数量：被盖住的第一组"},
    {MainControl::标签_总数, "", "两组一共"},
    {MainControl::图片框_大括号, "大括号", "两组合在一起"},
    {MainControl::图片框2, "网站横幅", "打开制作者的网站"},
};

}  // namespace

void NameMainControlsForScreenReaders() {
  for (const SpokenRow& row : kSpoken) {
    if (!row.name.empty()) SetAccessibleName(Ref(row.control), row.name);
    SetAccessibleDescription(Ref(row.control), row.description);
  }
}
