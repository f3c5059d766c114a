// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture_form.h"

#include "toolkit/toolkit.h"

// Defined here and declared extern in fixture_form.h; the handlers below only ever add to it, so
// each row must start from a fresh FixtureRecord.
FixtureRecord record;

std::string_view TinyGif() {
  // Header, screen, two-colour table, image, LZW data, trailer.
  static constexpr char kBytes[] =
      "GIF89a"
      "\x01\x00\x01\x00\x80\x00\x00"
      "\x00\x00\x00\xff\xff\xff"
      "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
      "\x02\x02\x44\x01\x00"
      "\x3b";
  // sizeof counts the literal's closing '\0', so subtracting one leaves exactly the file's bytes;
  // the length must be passed explicitly because the data contains zero bytes, at which a length
  // taken from the pointer alone would stop.
  return {kBytes, sizeof kBytes - 1};
}

namespace {

void OnCreated(const EventArgs& args) {
  ++record.created;
  // Stored as a double, so the header's -1 default shows a created handler that never ran.
  record.visibleInCreated = GetNumber(args.source, Property::kVisible);
  // Focus moves to the integer edit from inside the created handler, before the caller of
  // LoadWindow regains control.
  SetFocus(In(kEdit));
}

void OnWillBeDestroyed(const EventArgs& args) {
  ++record.willBeDestroyed;
  // The count rises before the test, so at most three nested DestroyControl calls happen; a
  // binding that raises the event on every close stops at willBeDestroyed == 4.
  if (record.closeAgainWhenClosing && record.willBeDestroyed <= 3) DestroyControl(args.source);
}

void OnClicked(const EventArgs&) {
  ++record.clicks;
}

void OnKey(const EventArgs& args) {
  record.keys.push_back(args.keyCode);
}

void OnSecondCreated(const EventArgs&) {
  ++record.secondCreated;
  SetFocus(InSecond(kSecondEdit));
  // Runs only after the second window's edit has focus, so a hook sees that state.
  if (record.onSecondCreated != nullptr) record.onSecondCreated();
}

void OnSecondKey(const EventArgs& args) {
  record.secondKeys.push_back(args.keyCode);
  // Overwritten on every key, so only the last key's answer survives.
  record.secondLoadedAtKey = IsWindowLoaded(kSecond);
}

void OnSecondButton(const EventArgs&) {
  // Read before the second window is closed, while it is still in front of the fixture.
  record.fixtureDisabledInSecond = GetNumber(kFixtureSelf, Property::kDisabled);
  DestroyControl(kSecondSelf);
}

// kGroupChild is the only row naming a parent (kGroup, where the others have 0), and kPictureB
// differs from kPictureA only in its first bool, the header's "hidden at load".
constexpr PlaceRow kPlaces[] = {
    {kLabel, "label", ControlKind::kLabel, 0, 10, 12, 80, 20, 1, true, false},
    {kWrapLabel, "wrapLabel", ControlKind::kLabel, 0, 10, 40, 120, 48, 2, true, false},
    {kButton, "button", ControlKind::kButton, 0, 140, 12, 60, 24, 3, true, true},
    {kEdit, "edit", ControlKind::kIntegerEdit, 0, 140, 44, 48, 24, 4, true, true},
    {kCombo, "combo", ControlKind::kCombo, 0, 210, 12, 90, 20, 5, true, true},
    {kGroup, "group", ControlKind::kGroupBox, 0, 10, 100, 200, 80, 6, true, false},
    {kGroupChild, "groupChild", ControlKind::kLabel, kGroup, 10, 24, 60, 20, 1, true, false},
    {kPictureA, "pictureA", ControlKind::kPictureBox, 0, 220, 100, 16, 16, 7, true, false},
    {kPictureB, "pictureB", ControlKind::kPictureBox, 0, 240, 100, 16, 16, 8, false, false},
};
constexpr Font kPlain{12, 400, false};
// No rows for the two picture boxes; kWrapLabel alone passes two trailing bools past the alignment
// columns.
constexpr LookRow kLooks[] = {
    {kLabel, "标签", kPlain, kBlack, kWhite, HAlign::kLeft, VAlign::kCenter},
    {kWrapLabel, "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", kPlain, kBlack,
     kWhite, HAlign::kLeft, VAlign::kTop, false, true},
    {kButton, "按钮", kPlain, kSystem, kSystem, HAlign::kCenter, VAlign::kCenter},
    {kEdit, "", kPlain, kBlack, kWhite, HAlign::kCenter, VAlign::kCenter},
    {kCombo, "", kPlain, kBlack, kWhite, HAlign::kLeft, VAlign::kCenter},
    {kGroup, "分组", kPlain, kBlack, kFace, HAlign::kLeft, VAlign::kTop},
    {kGroupChild, "组内", kPlain, kBlack, kFace, HAlign::kLeft, VAlign::kCenter},
};
// Both rows hold the TinyGif function itself, not its bytes.
constexpr PictureRow kPictures[] = {{kPictureA, TinyGif}, {kPictureB, TinyGif}};
constexpr ComboItemRow kItems[] = {{kCombo, "甲", 5}, {kCombo, "乙", 6}, {kCombo, "丙", 7}};
// Window-wide events are keyed by kFixtureId, control events by the control's own enumerator.
constexpr EventRow kEvents[] = {
    {kFixtureId, Event::kCreated, OnCreated},
    {kFixtureId, Event::kWillBeDestroyed, OnWillBeDestroyed},
    {kButton, Event::kClicked, OnClicked},
    {kEdit, Event::kKeyPressed, OnKey},
};
constexpr Form kForm{{kFixture, "fixture", "窗口甲", 320, 200, kFace, false},
                     kPlaces,
                     kLooks,
                     kPictures,
                     kItems,
                     kEvents};

constexpr PlaceRow kSecondPlaces[] = {
    {kSecondEdit, "secondEdit", ControlKind::kIntegerEdit, 0, 10, 10, 48, 24, 1, true, true},
    {kSecondButton, "secondButton", ControlKind::kButton, 0, 70, 10, 60, 24, 2, true, true},
};
constexpr LookRow kSecondLooks[] = {
    {kSecondEdit, "", kPlain, kBlack, kWhite, HAlign::kCenter, VAlign::kCenter},
    {kSecondButton, "关闭", kPlain, kSystem, kSystem, HAlign::kCenter, VAlign::kCenter},
};
constexpr EventRow kSecondEvents[] = {
    {kSecondId, Event::kCreated, OnSecondCreated},
    {kSecondButton, Event::kClicked, OnSecondButton},
    {kSecondEdit, Event::kKeyPressed, OnSecondKey},
};
// No pictures or combo items, so those two lists are empty.
constexpr Form kSecondForm{{kSecond, "second", "窗口乙", 160, 60, kFace, false},
                           kSecondPlaces,
                           kSecondLooks,
                           {},
                           {},
                           kSecondEvents};

}  // namespace

// A reference to a constant with static storage, valid for the whole run.
const Form& FixtureForm() {
  return kForm;
}

const Form& SecondForm() {
  return kSecondForm;
}
