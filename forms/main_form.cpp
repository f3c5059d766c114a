// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/main_form.h"

#include "assets/pictures.h"
#include "drill/answer.h"
#include "drill/ids.h"
#include "forms/main_window.h"
#include "forms/palette.h"

#include <array>

namespace {

// Turns a MainControl into the 32-bit id that the table rows carry, so every row and event below
// names its control by the enum's own value rather than by a hand-typed number.
constexpr std::int32_t Id(MainControl c) {
  return static_cast<std::int32_t>(c);
}

// Parent id for controls set straight on the client area. The fourteen rows with this parent are
// placed in its 604 x 488 pixels, though the banner picture, at left -12 and 620 wide, reaches
// past both sides.
constexpr std::int32_t kWindow = 0;
// Parent id for the ten rows inside the group box. As their sizes show, their left and top are
// taken within the box: the rightmost child ends at 537 + 53 = 590 and the lowest at 51 + 30 = 81,
// both inside the box's 592 x 88.
constexpr std::int32_t kGroup = Id(MainControl::分组框_20以内分开关);

// A 400-weight font of the given pixel height with its third field false. Of the look rows, only
// the banner caption's spells out its own {29, 700, true}, and the picture boxes pass {} instead.
constexpr Font Px(int pixelHeight) {
  return {pixelHeight, 400, false};
}

using K = ControlKind;
using C = MainControl;

// The order of the rows is the window's control list order, which tag lookup walks.
constexpr std::array kPlaces{
    PlaceRow{Id(C::标签7), "标签7", K::kLabel, kWindow, 0, 456, 608, 32, 1, true, false},
    PlaceRow{Id(C::标签_遮住数1图片), "标签_遮住数1图片", K::kLabel, kWindow, 8, 8, 40, 64, 2, true,
             false},
    PlaceRow{Id(C::标签_总数), "标签_总数", K::kLabel, kWindow, 224, 111, 64, 40, 3, true, false},
    PlaceRow{Id(C::图片框_大括号), "图片框_大括号", K::kPictureBox, kWindow, 8, 72, 492, 32, 4,
             true, false},
    PlaceRow{Id(C::按钮_判断), "按钮_判断", K::kButton, kWindow, 368, 173, 80, 64, 5, true, true},
    PlaceRow{Id(C::图片框_正误), "图片框_正误", K::kPictureBox, kWindow, 456, 157, 72, 79, 6, true,
             false},
    PlaceRow{Id(C::标签4), "标签4", K::kLabel, kWindow, 96, 185, 112, 56, 7, true, false},
    PlaceRow{Id(C::编辑框_数和), "编辑框_数和", K::kIntegerEdit, kWindow, 264, 177, 72, 63, 8, true,
             true},
    PlaceRow{Id(C::标签3), "标签3", K::kLabel, kWindow, 216, 193, 40, 40, 9, true, false},
    // The templates load visible; the Created handler hides them before the window shows.
    PlaceRow{Id(C::图片框_数1图2), "图片框_数1图2", K::kPictureBox, kWindow, 112, 8, 28, 64, 10,
             true, false},
    PlaceRow{Id(C::图片框_数1图1), "图片框_数1图1", K::kPictureBox, kWindow, 8, 8, 28, 64, 11, true,
             false},
    PlaceRow{Id(C::图片框2), "图片框2", K::kPictureBox, kWindow, -12, 352, 620, 104, 12, true,
             false},
    PlaceRow{Id(C::分组框_20以内分开关), "分组框_20以内分开关", K::kGroupBox, kWindow, 8, 262, 592,
             88, 13, true, false},
    // The white board behind the question area, bottom-most of all.
    PlaceRow{Id(C::标签_遮住数1图片1), "标签_遮住数1图片1", K::kLabel, kWindow, -8, 0, 616, 155, 14,
             true, false},
    PlaceRow{Id(C::标签_错题数), "标签_错题数", K::kLabel, kGroup, 537, 24, 53, 24, 1, true, false},
    PlaceRow{Id(C::标签5), "标签5", K::kLabel, kGroup, 476, 24, 70, 24, 2, true, false},
    PlaceRow{Id(C::按钮2), "按钮2", K::kButton, kGroup, 172, 51, 90, 30, 3, true, true},
    PlaceRow{Id(C::按钮1), "按钮1", K::kButton, kGroup, 360, 51, 81, 29, 4, true, true},
    PlaceRow{Id(C::标签1), "标签1", K::kLabel, kGroup, 353, 24, 74, 24, 5, true, false},
    PlaceRow{Id(C::标签_出题数量), "标签_出题数量", K::kLabel, kGroup, 417, 24, 53, 24, 6, true,
             false},
    PlaceRow{Id(C::按钮_归零), "按钮_归零", K::kButton, kGroup, 270, 51, 81, 29, 7, true, true},
    PlaceRow{Id(C::标签6), "标签6", K::kLabel, kGroup, 143, 24, 199, 24, 8, true, false},
    PlaceRow{Id(C::标签2), "标签2", K::kLabel, kGroup, 6, 24, 40, 24, 9, true, false},
    PlaceRow{Id(C::组合框_20以内范围), "组合框_20以内范围", K::kCombo, kGroup, 45, 24, 90, 20, 10,
             true, true},
};

using H = HAlign;
using V = VAlign;

// One look row for each of the 24 placed controls, though not in placement order: caption, font,
// foreground and background colours, and the two alignments. Not every caption here is final: the
// Created handler clears the answer box's stored "20" before the window shows. Picture boxes carry
// no text and the system foreground, and only the answer box's row sets the extra trailing flag.
constexpr std::array kLooks{
    LookRow{Id(C::标签7),
            "优惠多多,淘宝券可领多多",
            {29, 700, true},
            kBlack,
            kGreen,
            H::kCenter,
            V::kCenter},
    LookRow{Id(C::标签_遮住数1图片), " ？", Px(37), kBlack, kGreen, H::kCenter, V::kCenter},
    LookRow{Id(C::标签_总数), "总数", Px(37), kBlack, kWhite, H::kCenter, V::kCenter},
    LookRow{Id(C::按钮_判断), "判断", Px(35), kSystem, kSystem, H::kCenter, V::kCenter},
    LookRow{Id(C::标签4), "得数", Px(56), kBlack, kFace, H::kLeft, V::kCenter},
    LookRow{Id(C::编辑框_数和), "20", Px(56), kBlack, kWhite, H::kCenter, V::kCenter, true},
    LookRow{Id(C::标签3), "=", Px(56), kBlack, kFace, H::kCenter, V::kCenter},
    LookRow{Id(C::分组框_20以内分开关), "一年级上册拆分20以内", Px(19), kBlack, kFace, H::kLeft,
            V::kTop},
    LookRow{Id(C::标签_错题数), "0", Px(19), kBlack, kFace, H::kCenter, V::kCenter},
    LookRow{Id(C::标签5), "错次数：", Px(19), kBlack, kFace, H::kLeft, V::kCenter},
    LookRow{Id(C::按钮2), "换种水果", Px(19), kSystem, kSystem, H::kCenter, V::kCenter},
    LookRow{Id(C::按钮1), "关于", Px(19), kSystem, kSystem, H::kCenter, V::kCenter},
    LookRow{Id(C::标签1), "总题数：", Px(19), kBlack, kFace, H::kLeft, V::kCenter},
    LookRow{Id(C::标签_出题数量), "0", Px(19), kBlack, kFace, H::kCenter, V::kCenter},
    LookRow{Id(C::按钮_归零), "归零", Px(19), kSystem, kSystem, H::kCenter, V::kCenter},
    LookRow{Id(C::标签6), "提示：按回车或点判断", Px(19), kBlack, kFace, H::kLeft, V::kCenter},
    LookRow{Id(C::标签2), "范围", Px(19), kBlack, kFace, H::kLeft, V::kCenter},
    // The combo shows its selected item; the list comes from kComboItems.
    LookRow{Id(C::组合框_20以内范围), "", Px(19), kBlack, kWhite, H::kLeft, V::kCenter},
    LookRow{Id(C::标签_遮住数1图片1), "", Px(37), kBlack, kWhite, H::kCenter, V::kCenter},
    LookRow{Id(C::图片框_大括号), "", {}, kSystem, kFace, H::kCenter, V::kCenter},
    LookRow{Id(C::图片框_正误), "", {}, kSystem, kFace, H::kCenter, V::kCenter},
    LookRow{Id(C::图片框_数1图2), "", {}, kSystem, kFace, H::kCenter, V::kCenter},
    LookRow{Id(C::图片框_数1图1), "", {}, kSystem, kFace, H::kCenter, V::kCenter},
    LookRow{Id(C::图片框2), "", {}, kSystem, kFace, H::kCenter, V::kCenter},
};

// The mark box starts empty; the drill sets its pictures.
constexpr std::array kPictures{
    PictureRow{Id(C::图片框_大括号), BracePicture},
    PictureRow{Id(C::图片框_数1图1), TemplatePicture},
    PictureRow{Id(C::图片框_数1图2), TemplatePicture},
    PictureRow{Id(C::图片框2), BannerPicture},
};

// The combo's id, repeated in every item row. The sixteen items carry the values 5 to 20 in order,
// so an item's value is its index plus 5. For example, selecting index 15, as the leak check does
// with 20 - 5, selects the value 20.
constexpr std::int32_t kCombo = Id(C::组合框_20以内范围);

// The drill reads the item value, not the text.
constexpr std::array kComboItems{
    ComboItemRow{kCombo, "1～5分", 5},   ComboItemRow{kCombo, "1～6分", 6},
    ComboItemRow{kCombo, "1～7分", 7},   ComboItemRow{kCombo, "1～8分", 8},
    ComboItemRow{kCombo, "1～9分", 9},   ComboItemRow{kCombo, "1～10分", 10},
    ComboItemRow{kCombo, "1～11分", 11}, ComboItemRow{kCombo, "1～12分", 12},
    ComboItemRow{kCombo, "1～13分", 13}, ComboItemRow{kCombo, "1～14分", 14},
    ComboItemRow{kCombo, "1～15分", 15}, ComboItemRow{kCombo, "1～16分", 16},
    ComboItemRow{kCombo, "1～17分", 17}, ComboItemRow{kCombo, "1～18分", 18},
    ComboItemRow{kCombo, "1～19分", 19}, ComboItemRow{kCombo, "1～20分", 20},
};

// The id used by events on the window itself. It is taken from WindowId rather than MainControl,
// unlike the zero parent id that places top-level controls.
constexpr std::int32_t kSelf = static_cast<std::int32_t>(WindowId::kMain);

// Binds each event to its handler. The window's own Created and WillBeDestroyed events, the banner
// press and the About click go to the functions in main_window. Captureless lambdas adapt drill
// functions that take no EventArgs, and the answer box's key handler passes on only the key code.
constexpr std::array kEvents{
    EventRow{kSelf, Event::kCreated, MainCreated},
    EventRow{kSelf, Event::kWillBeDestroyed, MainWillBeDestroyed},
    EventRow{Id(C::图片框2), Event::kLeftButtonPressed, BannerPressed},
    EventRow{Id(C::按钮1), Event::kClicked, AboutClicked},
    EventRow{Id(C::编辑框_数和), Event::kKeyPressed,
             [](const EventArgs& args) { AnswerKeyPressed(args.keyCode); }},
    EventRow{Id(C::按钮_判断), Event::kClicked, [](const EventArgs&) { CheckAnswer(); }},
    EventRow{Id(C::按钮_归零), Event::kClicked, [](const EventArgs&) { ResetCounters(); }},
    EventRow{Id(C::按钮2), Event::kClicked, [](const EventArgs&) { ChangeFruit(); }},
    EventRow{Id(C::组合框_20以内范围), Event::kListItemSelected,
             [](const EventArgs&) { RangeSelected(); }},
};

// The stored caption is replaced by the Created handler before the window shows. The
// client area is the 610 x 516 outer window less a 3-pixel fixed frame on each side and
// a 22-pixel caption bar; the window manager draws the frame around it.
constexpr Form kMainForm{
    WindowRow{WindowId::kMain, "main", "Form1", kMainClientWidth, kMainClientHeight, kFace, false},
    kPlaces,
    kLooks,
    kPictures,
    kComboItems,
    kEvents,
};

}  // namespace

// Returns the single namespace-scope constexpr form, so the reference stays valid for the whole
// run and every call yields the same object.
const Form& MainForm() {
  return kMainForm;
}
