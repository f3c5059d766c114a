// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cases.h"

#include "fixture_form.h"
#include "probe.h"
#include "toolkit/form.h"
#include "toolkit/text_metrics.h"
#include "toolkit/toolkit.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// "key=value; key=value", in the order the row looked.
class Outcome {
 public:
  // Entries are joined with "; " in the order they were added; Add returns the same object, so
  // calls chain as the rows' expected strings are written.
  Outcome& Add(std::string_view key, std::string_view value) {
    if (!text_.empty()) text_ += "; ";
    text_ += key;
    text_ += '=';
    text_ += value;
    return *this;
  }
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

// Whole numbers without a point, so that 10 reads "10" and 10.5 stands out.
std::string Num(double value) {
  // Values of 1e15 or more go to %g rather than being cast, which keeps the long long conversion
  // in range; 10.0 prints "10" and 10.5 prints "10.5".
  if (value == std::trunc(value) && std::abs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Flag(bool value) {
  return value ? "1" : "0";
}

// Numeric properties are read as doubles and printed through Num, so a truncated write shows as a
// whole number.
std::string Get(ControlRef ref, Property property) {
  return Num(GetNumber(ref, property));
}

std::string Caption(ControlRef ref) {
  return GetText(ref, Property::kCaption);
}

std::string Place(ControlRef ref) {
  return Get(ref, Property::kLeft) + " " + Get(ref, Property::kTop) + " " +
         Get(ref, Property::kWidth) + " " + Get(ref, Property::kHeight);
}

std::string Joined(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value);
  }
  return text;
}

// A control found by a lookup, by the name the row gave it or its form name.
using Named = std::vector<std::pair<ControlRef, std::string_view>>;
// Names passed by the row are checked first, then the fixture form's designed places; anything
// else prints as its window and control numbers.
std::string Which(ControlRef found, const Named& names) {
  for (const auto& [ref, name] : names) {
    if (ref == found) return std::string(name);
  }
  for (const PlaceRow& place : FixtureForm().places) {
    if (In(place.id) == found) return std::string(place.name);
  }
  return std::to_string(found.window) + "/" + std::to_string(found.control);
}

std::string Load() {
  struct Designed {
    Property property;
    std::string_view name;
  };
  constexpr Designed kRead[] = {{Property::kLeft, "left"},
                                {Property::kTop, "top"},
                                {Property::kWidth, "width"},
                                {Property::kHeight, "height"},
                                {Property::kVisible, "visible"}};
  std::string differing;
  for (const PlaceRow& place : FixtureForm().places) {
    const int designed[] = {place.left, place.top, place.width, place.height,
                            place.visible ? 1 : 0};
    // Each place is compared on all five designed values, visible as 1 or 0; a mismatch is listed
    // as name, property and the value read, joined by commas, and "none" means the loaded form
    // matches its design.
    for (std::size_t i = 0; i < std::size(kRead); ++i) {
      const double read = GetNumber(In(place.id), kRead[i].property);
      if (read == designed[i]) continue;
      if (!differing.empty()) differing += ", ";
      differing += std::string(place.name) + " " + std::string(kRead[i].name) + " " + Num(read);
    }
  }
  // The row expects created=1, visibleInCreated=0 and visibleAfterLoad=1, so the fixture is not
  // yet visible when created and is visible once LoadWindow returns.
  return Outcome()
      .Add("created", Num(record.created))
      .Add("visibleInCreated", Num(record.visibleInCreated))
      .Add("visibleAfterLoad", Get(kFixtureSelf, Property::kVisible))
      .Add("loaded", Flag(IsWindowLoaded(kFixture)))
      .Add("differingFromDesign", differing.empty() ? "none" : differing)
      .Text();
}

std::string PropertiesReadBack() {
  Outcome out;
  const ControlRef label = In(kLabel);
  const ControlRef button = In(kButton);
  // Writes truncate toward zero; a size is never negative.
  SetNumber(label, Property::kLeft, 10.9);
  out.Add("left", Get(label, Property::kLeft));
  SetNumber(label, Property::kTop, -3.7);
  out.Add("top", Get(label, Property::kTop));
  SetNumber(label, Property::kWidth, -5);
  out.Add("width", Get(label, Property::kWidth));
  SetNumber(label, Property::kHeight, 33.3);
  out.Add("height", Get(label, Property::kHeight));
  SetNumber(button, Property::kVisible, 0);
  out.Add("hidden", Get(button, Property::kVisible));
  SetNumber(button, Property::kVisible, 1);
  out.Add("shownAgain", Get(button, Property::kVisible));
  SetNumber(button, Property::kDisabled, 1);
  out.Add("buttonDisabled", Get(button, Property::kDisabled));
  SetNumber(label, Property::kDisabled, 1);
  out.Add("labelDisabled", Get(label, Property::kDisabled));
  // All five captions are written first and read back after, so a write to one control that
  // changed another would show in the row.
  const std::pair<ControlRef, std::string_view> kCaptions[] = {{label, "新标签"},
                                                               {button, "新按钮"},
                                                               {In(kEdit), "12"},
                                                               {In(kGroup), "新分组"},
                                                               {kFixtureSelf, "新窗口"}};
  for (const auto& [ref, caption] : kCaptions) SetText(ref, Property::kCaption, caption);
  out.Add("label", Caption(label))
      .Add("button", Caption(button))
      .Add("edit", Caption(In(kEdit)))
      .Add("group", Caption(In(kGroup)))
      .Add("window", Caption(kFixtureSelf));
  SetText(label, Property::kTag, "t1");
  SetText(kFixtureSelf, Property::kTag, "w9");
  out.Add("labelTag", GetText(label, Property::kTag))
      .Add("windowTag", GetText(kFixtureSelf, Property::kTag));
  // Selecting index 2 also sets the combo's caption to that item's text, which the row gives as
  // the third item.
  SetNumber(In(kCombo), Property::kSelection, 2);
  out.Add("selection", Get(In(kCombo), Property::kSelection))
      .Add("comboCaption", Caption(In(kCombo)));
  return out.Text();
}

// A window's size is its client area's, which writes do not change.
std::string WindowSize() {
  Outcome out;
  out.Add("size", Get(kFixtureSelf, Property::kWidth) + " " + Get(kFixtureSelf, Property::kHeight));
  // The row expects 320 200 both before and after, so neither 500 nor 90.5 reaches the window.
  SetNumber(kFixtureSelf, Property::kWidth, 500);
  SetNumber(kFixtureSelf, Property::kHeight, 90.5);
  out.Add("afterWriting",
          Get(kFixtureSelf, Property::kWidth) + " " + Get(kFixtureSelf, Property::kHeight));
  // Disabled reads back 1 and then 0, while the window stays visible through both writes.
  SetNumber(kFixtureSelf, Property::kDisabled, 1);
  out.Add("disabled", Get(kFixtureSelf, Property::kDisabled));
  SetNumber(kFixtureSelf, Property::kDisabled, 0);
  return out.Add("enabled", Get(kFixtureSelf, Property::kDisabled))
      .Add("visible", Get(kFixtureSelf, Property::kVisible))
      .Text();
}

std::string ComboWithoutSelection() {
  // -1 is accepted and clears the selection: the caption reads empty, yet the items keep their
  // values, 5 6 7 in the row.
  SetNumber(In(kCombo), Property::kSelection, -1);
  std::vector<int> values;
  for (std::int32_t i = 0; i < 3; ++i) values.push_back(ComboItemValue(In(kCombo), i));
  return Outcome()
      .Add("selection", Get(In(kCombo), Property::kSelection))
      .Add("caption", Caption(In(kCombo)))
      .Add("values", Joined(values))
      .Text();
}

// The rows that must end in a fatal error tell what happened when none came.
std::string NoError() {
  return "no error";
}

std::string CopiesAndTags() {
  Outcome out;
  const ControlRef label = In(kLabel);
  // A copy is made from the design, not from what its original shows now.
  SetText(label, Property::kCaption, "改过");
  // Both the caption and the left are changed first; the row expects the copy at 10 12 80 20,
  // hidden, with the designed caption, so neither change carries over.
  SetNumber(label, Property::kLeft, 99);
  ControlRef first{};
  CopyControl(label, first);
  // Copy ids start at kFirstCopyId and keep rising: the second copy is above the first, and after
  // it is destroyed the third still gets a higher id than the second had.
  out.Add("firstIsCopyId", Flag(first.control >= kFirstCopyId))
      .Add("copyPlace", Place(first))
      .Add("copyVisible", Get(first, Property::kVisible))
      .Add("copyCaption", Caption(first));
  ControlRef second{};
  CopyControl(label, second);
  out.Add("secondAfterFirst", Flag(second.control > first.control));
  DestroyControl(second);
  ControlRef third{};
  CopyControl(label, third);
  out.Add("noIdReused", Flag(third.control > second.control));

  // The list is walked in order, each copy just before its original: the
  // button's copy comes before the button and after the label.
  const ControlRef button = In(kButton);
  ControlRef buttonCopy{};
  CopyControl(button, buttonCopy);
  const Named names = {
      {first, "first label copy"}, {third, "third label copy"}, {buttonCopy, "button copy"}};
  // With the button and its copy both tagged 6, the lookup finds the copy; once the label too is
  // tagged 6, the label is found, as it comes earlier in the list.
  SetText(button, Property::kTag, "6");
  SetText(buttonCopy, Property::kTag, "6");
  out.Add("tag6", Which(FindByTag(kFixture, 6), names));
  SetText(label, Property::kTag, "6");
  out.Add("tag6WithLabel", Which(FindByTag(kFixture, 6), names));
  // A tag is read by its leading digits, so "3abc" matches 3 and the edit is found.
  SetText(In(kEdit), Property::kTag, "3abc");
  out.Add("tag3", Which(FindByTag(kFixture, 3), names));
  // An empty tag reads 0: the first entry of the list.
  out.Add("tag0", Which(FindByTag(kFixture, 0), names));
  return out.Text();
}

std::string ClosedOutcome() {
  return Outcome()
      .Add("willBeDestroyed", Num(record.willBeDestroyed))
      .Add("loaded", Flag(IsWindowLoaded(kFixture)))
      .Text();
}

std::string Close() {
  DestroyControl(kFixtureSelf);
  return ClosedOutcome();
}

std::string CloseFromItsOwnClosing() {
  // Makes the fixture close itself again while closing; the row expects the same outcome as a
  // plain close, one closing and the window unloaded.
  record.closeAgainWhenClosing = true;
  DestroyControl(kFixtureSelf);
  return ClosedOutcome();
}

// Measures are compared to a hundredth of a pixel; a difference shows both.
std::string SameAdvance(double measured, double fresh) {
  if (std::abs(measured - fresh) < 0.01) return "as fresh";
  return Num(measured) + " fresh " + Num(fresh);
}

std::string Reopen() {
  constexpr std::string_view kSample = "一二三 abc 123";
  const ControlRef label = In(kLabel);
  // fresh is measured before any change; after the caption write, the stretch to 90 percent and
  // the reload, the advance must match it, so reloading drops both the caption and the stretch.
  const double fresh = TextAdvance(label, kSample);
  SetText(label, Property::kCaption, "改过");
  SetFontStretch(label, 90);
  const double narrowed = TextAdvance(label, kSample);
  // Destroying and loading again runs creation a second time, which is why the row expects
  // created=2.
  DestroyControl(kFixtureSelf);
  LoadWindow(FixtureForm());
  return Outcome()
      .Add("created", Num(record.created))
      .Add("caption", Caption(label))
      .Add("narrowedBeforeClosing", Flag(narrowed < fresh - 0.01))
      .Add("advance", SameAdvance(TextAdvance(label, kSample), fresh))
      .Text();
}

// A span as the row tells it: "none", "shown" (left to right, under the label's top) or
// "misplaced".
std::string SpanOutcome(const std::optional<TextSpan>& span) {
  if (!span) return "none";
  return span->left >= 0 && span->right > span->left && span->baseline > 0 ? "shown" : "misplaced";
}

std::string CaptionSpans() {
  const ControlRef label = In(kWrapLabel);
  // length counts the bytes of the caption's std::string; the row expects none both for 0 to
  // length and for one past it.
  const std::size_t length = Caption(label).size();
  const std::optional<TextSpan> first = CaptionSpan(label, 0, 3);  // one character
  const std::optional<TextSpan> second = CaptionSpan(label, 3, 6);
  // The second span is beside the first when it starts no more than half a pixel before the first
  // ends and the two baselines differ by under half a pixel, that is, both sit on one line.
  const bool besideFirst = first && second && second->left >= first->right - 0.5 &&
                           std::abs(second->baseline - first->baseline) < 0.5;
  return Outcome()
      .Add("first", SpanOutcome(first))
      .Add("secondBesideIt", Flag(besideFirst))
      .Add("wholeCaption", SpanOutcome(CaptionSpan(label, 0, length)))
      .Add("pastTheEnd", SpanOutcome(CaptionSpan(label, 0, length + 1)))
      .Text();
}

// Spans are measured in word-wrapped labels alone, and never empty.
std::string CaptionSpansMeasuredNowhereElse() {
  return Outcome()
      .Add("unwrappedLabel", SpanOutcome(CaptionSpan(In(kLabel), 0, 3)))
      .Add("emptySpan", SpanOutcome(CaptionSpan(In(kWrapLabel), 3, 3)))
      .Add("reversed", SpanOutcome(CaptionSpan(In(kWrapLabel), 6, 3)))
      .Add("button", SpanOutcome(CaptionSpan(In(kButton), 0, 3)))
      .Text();
}

// The stretch is held between 1 and 400 percent.
std::string StretchOutOfRange() {
  constexpr std::string_view kSample = "一二三 abc 123";
  const ControlRef label = In(kLabel);
  // Each measurement sets the stretch first, so the four calls below run in order and each reads
  // the advance at its own stretch.
  const auto advanceAt = [label, kSample](int percent) {
    SetFontStretch(label, percent);
    return TextAdvance(label, kSample);
  };
  const double widest = advanceAt(400);
  const double beyond = advanceAt(1000);
  const double narrowest = advanceAt(1);
  const double below = advanceAt(-20);
  // Out-of-range stretches must measure like the nearest bound: 1000 like 400, and -20 like 1.
  const auto same = [](double measured, double expected) {
    return std::abs(measured - expected) < 0.01 ? "same" : Num(measured) + " not " + Num(expected);
  };
  return Outcome()
      .Add("beyondTheWidest", same(beyond, widest))
      .Add("belowTheNarrowest", same(below, narrowest))
      .Text();
}

std::string LoadALoadedWindow() {
  // The label is changed before the fixture is loaded again; the row expects the change kept and
  // created still 1, so loading a loaded window does not recreate it but brings it in front of the
  // second.
  SetText(In(kLabel), Property::kCaption, "改过");
  LoadWindow(SecondForm());
  const bool secondInFront = IsFrontWindow(kSecondId);
  LoadWindow(FixtureForm());
  return Outcome()
      .Add("created", Num(record.created))
      .Add("caption", Caption(In(kLabel)))
      .Add("secondCreated", Num(record.secondCreated))
      .Add("secondInFront", Flag(secondInFront))
      .Add("fixtureInFront", Flag(IsFrontWindow(kFixtureId)))
      .Text();
}

std::string PictureShownAndRemoved() {
  const ControlRef box = In(kPictureA);
  Outcome out;
  // The designed box shows a picture; an empty string removes it, and the tiny GIF puts one back.
  out.Add("designed", Flag(ShowsPicture(box)));
  SetPicture(box, "");
  out.Add("afterEmpty", Flag(ShowsPicture(box)));
  SetPicture(box, TinyGif());
  out.Add("afterGif", Flag(ShowsPicture(box)));
  return out.Text();
}

// A JPEG whole by its structure, a frame and a scan, whose frame has no
// colour components, so that no decoder draws it.
constexpr char kUndecodableJpeg[] =
    "\xFF\xD8"
    "\xFF\xC0\x00\x08\x08\x00\x01\x00\x01\x00"
    "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"
    "\x12\x34\x56\x78"
    "\xFF\xD9";

// A browser decodes after the call has returned, so the row gives it time.
std::string PictureThatDoesNotDecode() {
  const ControlRef box = In(kPictureA);
  // sizeof minus one drops the literal's terminating zero, and passing the length keeps any zero
  // bytes inside it.
  SetPicture(box, std::string_view(kUndecodableJpeg, sizeof kUndecodableJpeg - 1));
  Wait(300);
  Outcome out;
  out.Add("undecodable", Flag(ShowsPicture(box)));
  SetPicture(box, TinyGif());
  Wait(300);
  return out.Add("afterGif", Flag(ShowsPicture(box))).Text();
}

std::string AnnounceAndWithdraw() {
  const ControlRef label = In(kLabel);
  const ControlRef button = In(kButton);
  // Each control keeps its own announcement: withdrawing the label's with an empty text leaves the
  // button's in place.
  Announce(label, "甲");
  Announce(button, "乙");
  Outcome out;
  out.Add("label", AnnouncedText(label)).Add("button", AnnouncedText(button));
  Announce(label, "");
  out.Add("labelAfterWithdrawing", AnnouncedText(label))
      .Add("buttonAfterWithdrawing", AnnouncedText(button));
  return out.Text();
}

// A control's announcement is its own: it leaves with the control.
std::string NoticeLeavesWithItsControl() {
  ControlRef copy{};
  CopyControl(In(kLabel), copy);
  Announce(copy, "丙");
  Outcome out;
  // The copy's one notice is counted before DestroyControl and none after it.
  out.Add("before", Num(NoticesInWindow(kFixtureId)));
  DestroyControl(copy);
  out.Add("after", Num(NoticesInWindow(kFixtureId)));
  return out.Text();
}

// Kept from readers by the program, and a picture until it has a name.
std::string HiddenAndShownToReaders() {
  const ControlRef label = In(kLabel);
  const ControlRef picture = In(kPictureA);
  Outcome out;
  // A label starts visible to readers and can be hidden and shown again; an unnamed picture starts
  // hidden, naming it makes it visible, and the program can still hide it after.
  out.Add("label", Flag(HiddenFromReaders(label)));
  SetHiddenFromReaders(label, true);
  out.Add("labelHidden", Flag(HiddenFromReaders(label)));
  SetHiddenFromReaders(label, false);
  out.Add("labelBack", Flag(HiddenFromReaders(label)));
  out.Add("unnamedPicture", Flag(HiddenFromReaders(picture)));
  SetAccessibleName(picture, "图");
  out.Add("namedPicture", Flag(HiddenFromReaders(picture)));
  SetHiddenFromReaders(picture, true);
  out.Add("namedPictureHidden", Flag(HiddenFromReaders(picture)));
  return out.Text();
}

// The same text again is a new announcement, and the old one is gone.
std::string AnnounceTheSameAgain() {
  const ControlRef label = In(kLabel);
  // Announcing the same text twice leaves one notice in the window, the second replacing the
  // first.
  Announce(label, "甲");
  Announce(label, "甲");
  return Outcome()
      .Add("label", AnnouncedText(label))
      .Add("notices", Num(NoticesInWindow(kFixtureId)))
      .Text();
}

std::string WaitDispatches() {
  Outcome out;
  // PostClick queues the click rather than delivering it: the count stays 0 until Wait dispatches,
  // and Wait still takes its full 50 ms.
  PostClick(In(kButton));
  out.Add("clicksBeforeWait", Num(record.clicks));
  const auto start = std::chrono::steady_clock::now();
  Wait(50);
  const auto waited = std::chrono::steady_clock::now() - start;
  out.Add("clicksAfterWait", Num(record.clicks))
      .Add("waitedItsTime", Flag(waited >= std::chrono::milliseconds(50)));
  // Key 13 is posted the same way and reaches the record only inside the next Wait.
  PostKey(In(kEdit), 13);
  out.Add("keysBeforeWait", Joined(record.keys));
  Wait(50);
  out.Add("keysAfterWait", Joined(record.keys));
  return out.Text();
}

// Plain Escape is a key like any other to the control, then closes its window.
// The first window stays on the web, so the row closes a second one.
std::string EscapeInASecondWindow() {
  LoadWindow(SecondForm());
  // 27 reaches the edit's key handler while the window is still loaded, and the window is unloaded
  // by the time the wait ends.
  PostKey(InSecond(kSecondEdit), 27);
  Wait(100);
  return Outcome()
      .Add("secondKeys", Joined(record.secondKeys))
      .Add("loadedAtItsKey", Flag(record.secondLoadedAtKey))
      .Add("secondLoaded", Flag(IsWindowLoaded(kSecond)))
      .Text();
}

std::string ModalWindow() {
  // The second window's button, which closes it, is clicked once the window waits.
  record.onSecondCreated = [] { PostClick(InSecond(kSecondButton)); };
  // The call returns only after the second window has closed; while it was up the fixture read
  // disabled, and afterwards it is enabled and in front again.
  LoadWindowModal(SecondForm());
  return Outcome()
      .Add("secondCreated", Num(record.secondCreated))
      .Add("fixtureDisabledWhileModal", Num(record.fixtureDisabledInSecond))
      .Add("secondLoaded", Flag(IsWindowLoaded(kSecond)))
      .Add("fixtureDisabledAfter", Get(kFixtureSelf, Property::kDisabled))
      .Add("fixtureInFront", Flag(IsFrontWindow(kFixtureId)))
      .Text();
}

// A window the program disabled is still disabled once a modal window over it
// has gone, and enabled only by the program.
std::string DisabledUnderModal() {
  SetNumber(kFixtureSelf, Property::kDisabled, 1);
  record.onSecondCreated = [] { PostClick(InSecond(kSecondButton)); };
  LoadWindowModal(SecondForm());
  Outcome out;
  out.Add("disabledWhileModal", Num(record.fixtureDisabledInSecond))
      .Add("disabledAfter", Get(kFixtureSelf, Property::kDisabled));
  SetNumber(kFixtureSelf, Property::kDisabled, 0);
  return out.Add("enabledByTheProgram", Get(kFixtureSelf, Property::kDisabled)).Text();
}

// A window with a key row of its own, which no binding loads.
std::string LoadWindowKeyRow() {
  // The event row gives the window's own id a key event; the row expects loading such a form to
  // end in a fatal error.
  static constexpr EventRow kEvents[] = {
      {kSecondId, Event::kKeyPressed, [](const EventArgs&) {}},
  };
  static constexpr Form kForm{
      {kSecond, "windowKeys", "窗口丙", 160, 60, kFace, false}, {}, {}, {}, {}, kEvents};
  LoadWindow(kForm);
  return NoError();
}

// Expected texts of rows that must end in a fatal error: "fatal", the error code, then the
// message.
constexpr std::string_view kWrongType = "fatal 13 数据或数组类型不匹配";
constexpr std::string_view kNoSuchControl = "fatal 0 未找到指定的组件";
constexpr std::string_view kNotLoaded = "fatal 14 窗口未载入";
constexpr std::string_view kBadPicture = "fatal 0 无效的图片";

// Each row has a name, a function returning its outcome and the exact text expected; Cases returns
// them in this order.
constexpr Case kCases[] = {
    {"load", Load,
     "created=1; visibleInCreated=0; visibleAfterLoad=1; loaded=1; differingFromDesign=none"},
    {"properties read back", PropertiesReadBack,
     "left=10; top=-3; width=0; height=33; hidden=0; shownAgain=1; buttonDisabled=1; "
     "labelDisabled=1; label=新标签; button=新按钮; edit=12; group=新分组; window=新窗口; "
     "labelTag=t1; windowTag=w9; selection=2; comboCaption=丙"},
    {"window size", WindowSize,
     "size=320 200; afterWriting=320 200; disabled=1; enabled=0; visible=1"},
    {"combo without selection", ComboWithoutSelection, "selection=-1; caption=; values=5 6 7"},
    // A fatal error ends a row, so each one has a row of its own.
    {"combo selection past the end",
     [] {
       // Index 3 is one past the last of the three items, so the write is a fatal error.
       SetNumber(In(kCombo), Property::kSelection, 3);
       return NoError();
     },
     "fatal 0 无效的属性值"},
    {"combo item below zero", [] { return std::to_string(ComboItemValue(In(kCombo), -1)); },
     "fatal 10 组合框项目索引必须大于等于0"},
    {"combo item past the end", [] { return std::to_string(ComboItemValue(In(kCombo), 3)); },
     "fatal 9 组合框项目索引超出定义范围"},
    {"selection of a label", [] { return Get(In(kLabel), Property::kSelection); }, kWrongType},
    {"caption of a picture box",
     [] {
       SetText(In(kPictureA), Property::kCaption, "图");
       return NoError();
     },
     kWrongType},
    {"caption of a combo",
     [] {
       // Picture boxes and combos take no caption write; each is a type mismatch.
       SetText(In(kCombo), Property::kCaption, "乙");
       return NoError();
     },
     kWrongType},
    {"picture of a label",
     [] {
       SetPicture(In(kLabel), TinyGif());
       return NoError();
     },
     kWrongType},
    {"text of a number", [] { return GetText(In(kLabel), Property::kLeft); }, kWrongType},
    {"selection of a window", [] { return Get(kFixtureSelf, Property::kSelection); }, kWrongType},
    {"copy of a window",
     [] {
       // A window cannot be copied, and the row expects a type mismatch.
       ControlRef copy{};
       CopyControl(kFixtureSelf, copy);
       return NoError();
     },
     kWrongType},
    {"unknown control", [] { return Get(In(99), Property::kLeft); }, kNoSuchControl},
    {"window not loaded", [] { return Get(InSecond(kSecondEdit), Property::kLeft); }, kNotLoaded},
    {"copies and tags", CopiesAndTags,
     "firstIsCopyId=1; copyPlace=10 12 80 20; copyVisible=0; copyCaption=标签; "
     "secondAfterFirst=1; noIdReused=1; tag6=button copy; tag6WithLabel=label; tag3=edit; "
     "tag0=first label copy"},
    {"tag nobody has", [] { return Which(FindByTag(kFixture, 99), {}); },
     "fatal 11 未找到指定标记的组件"},
    {"child of a destroyed group box",
     [] {
       // Destroying the group also removes its child, so reading the child's left finds no such
       // control.
       DestroyControl(In(kGroup));
       return Get(In(kGroupChild), Property::kLeft);
     },
     kNoSuchControl},
    {"close", Close, "willBeDestroyed=1; loaded=0"},
    {"close a closed window",
     [] {
       // The second DestroyControl, on a window already closed, is the call that must raise not
       // loaded.
       DestroyControl(kFixtureSelf);
       DestroyControl(kFixtureSelf);
       return ClosedOutcome();
     },
     kNotLoaded},
    {"close from its own closing", CloseFromItsOwnClosing, "willBeDestroyed=1; loaded=0"},
    {"reopen", Reopen, "created=2; caption=标签; narrowedBeforeClosing=1; advance=as fresh"},
    {"caption spans of a wrapped label", CaptionSpans,
     "first=shown; secondBesideIt=1; wholeCaption=none; pastTheEnd=none"},
    {"caption spans measured nowhere else", CaptionSpansMeasuredNowhereElse,
     "unwrappedLabel=none; emptySpan=none; reversed=none; button=none"},
    {"caption span of a window", [] { return SpanOutcome(CaptionSpan(kFixtureSelf, 0, 3)); },
     kWrongType},
    {"text advance in a window", [] { return Num(TextAdvance(kFixtureSelf, "一")); }, kWrongType},
    {"font stretch out of range", StretchOutOfRange,
     "beyondTheWidest=same; belowTheNarrowest=same"},
    {"load a loaded window", LoadALoadedWindow,
     "created=1; caption=改过; secondCreated=1; secondInFront=1; fixtureInFront=1"},
    {"picture of no picture",
     [] {
       SetPicture(In(kPictureA), "not a picture at all");
       return NoError();
     },
     kBadPicture},
    {"picture cut short",
     [] {
       // Only the header is given; like text that is no picture, it is refused when set, unlike
       // the JPEG above, which is set and then shows nothing.
       SetPicture(In(kPictureA), "GIF89a");
       return NoError();
     },
     kBadPicture},
    {"picture shown and removed", PictureShownAndRemoved, "designed=1; afterEmpty=0; afterGif=1"},
    {"picture that does not decode", PictureThatDoesNotDecode, "undecodable=0; afterGif=1"},
    {"announce and withdraw", AnnounceAndWithdraw,
     "label=甲; button=乙; labelAfterWithdrawing=; buttonAfterWithdrawing=乙"},
    {"notice leaves with its control", NoticeLeavesWithItsControl, "before=1; after=0"},
    {"announce the same text again", AnnounceTheSameAgain, "label=甲; notices=1"},
    {"hidden from readers", HiddenAndShownToReaders,
     "label=0; labelHidden=1; labelBack=0; unnamedPicture=1; namedPicture=0; "
     "namedPictureHidden=1"},
    {"hide a button from readers",
     [] {
       // Buttons take no reader hiding, and the window itself takes no announcement: both end in a
       // type mismatch.
       SetHiddenFromReaders(In(kButton), true);
       return NoError();
     },
     kWrongType},
    {"announce over a window",
     [] {
       Announce(kFixtureSelf, "丁");
       return NoError();
     },
     kWrongType},
    {"wait dispatches events", WaitDispatches,
     "clicksBeforeWait=0; clicksAfterWait=1; waitedItsTime=1; keysBeforeWait=; keysAfterWait=13"},
    {"key row on a window", LoadWindowKeyRow, "fatal 0 载入窗口失败"},
    {"escape in a second window", EscapeInASecondWindow,
     "secondKeys=27; loadedAtItsKey=1; secondLoaded=0"},
    {"escape in the first window",
     [] {
       // Only the key is checked here: the row expects 27 recorded by the edit.
       PostKey(In(kEdit), 27);
       Wait(100);
       return "keys=" + Joined(record.keys);
     },
     "keys=27"},
    {"modal window", ModalWindow,
     "secondCreated=1; fixtureDisabledWhileModal=1; secondLoaded=0; fixtureDisabledAfter=0; "
     "fixtureInFront=1"},
    {"disabled window under a modal", DisabledUnderModal,
     "disabledWhileModal=1; disabledAfter=1; enabledByTheProgram=0"},
};

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const Case> Cases() {
  return kCases;
}

// Linear search by exact name; nullptr when no row has it, and the first row wins if two names
// match.
const Case* FindCase(std::string_view name) {
  for (const Case& row : kCases) {
    if (row.name == name) return &row;
  }
  return nullptr;
}
