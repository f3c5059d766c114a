// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/about_form.h"

#include "assets/maker.h"
#include "assets/pictures.h"
#include "drill/ids.h"
#include "forms/about_window.h"
#include "forms/palette.h"

#include <array>

namespace {

// The tables take control ids as plain integers, 201 and up for this window's controls.
constexpr std::int32_t Id(AboutControl c) {
  return static_cast<std::int32_t>(c);
}

// The run of 17 spaces leaves the gap that the address label covers.
constexpr std::string_view kDescription =
    "    本程序完全免费，自动出题进行20以内的口算练习，学生看题，“得数”填入输入框中后直接按回车键"
    "或是点击判断按钮，正确的进入下一题，能对出题范围进行修改。\r\n"
    "    欢迎到我的网站                 走一走。";

constexpr WindowRow kWindow{WindowId::kAbout, "about", "关于", 438, 236, kWhite, true};

// The transparent label's box (180, 204, 192 by 24) lies inside the description's (2, 130, 432 by
// 104), over the gap its spaces leave.
constexpr std::array<PlaceRow, 4> kPlaces{{
    {Id(AboutControl::标签4), "标签4", ControlKind::kLabel, 0, -8, 96, 448, 32, 1, true, false},
    {Id(AboutControl::图片框2), "图片框2", ControlKind::kPictureBox, 0, 0, 0, 443, 95, 2, true,
     false},
    {Id(AboutControl::透明标签1), "透明标签1", ControlKind::kTransparentLabel, 0, 180, 204, 192, 24,
     3, true, false},
    {Id(AboutControl::标签1), "标签1", ControlKind::kLabel, 0, 2, 130, 432, 104, 4, true, false},
}};

// The picture box's row has no caption or font of its own; its image comes from the picture table
// below.
constexpr std::array<LookRow, 4> kLooks{{
    {Id(AboutControl::标签4),
     "优惠多多,淘宝券可领多多",
     {29, 700, true},
     kBlack,
     kGreen,
     HAlign::kCenter,
     VAlign::kCenter},
    {Id(AboutControl::图片框2), "", {}, kSystem, kFace, HAlign::kLeft, VAlign::kTop},
    {Id(AboutControl::透明标签1),
     kMakerAddress,
     {19, 700},
     kRed,
     kSystem,
     HAlign::kLeft,
     VAlign::kCenter},
    {Id(AboutControl::标签1),
     kDescription,
     {19, 400},
     kBlack,
     kWhite,
     HAlign::kLeft,
     VAlign::kTop,
     true,
     true},
}};

// The banner is the one control with a picture; the slogan row above it draws only text.
constexpr std::array<PictureRow, 1> kPictures{{
    {Id(AboutControl::图片框2), BannerPicture},
}};

// The banner and the address label share one left-press handler, and the window's own id, 2,
// carries the created event.
constexpr std::array<EventRow, 3> kEvents{{
    {Id(AboutControl::kWindow), Event::kCreated, AboutCreated},
    {Id(AboutControl::图片框2), Event::kLeftButtonPressed, MakerPagePressed},
    {Id(AboutControl::透明标签1), Event::kLeftButtonPressed, MakerPagePressed},
}};

// The fifth table is given no rows.
constexpr Form kForm{kWindow, kPlaces, kLooks, kPictures, {}, kEvents};

}  // namespace

// Every opening passes the same constant form.
void OpenAboutWindow() {
  LoadWindowModal(AboutForm());
}

// kForm has namespace scope, so the returned reference stays valid for the whole program.
const Form& AboutForm() {
  return kForm;
}
