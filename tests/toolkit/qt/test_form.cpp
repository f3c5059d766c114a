// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_form.h"

#include "toolkit_testing/seams.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

// Built on first call and then kept for the program's life: a 20x40 image with the left 10 columns
// red and the rest blue, saved as JPEG at quality 100. The picture tests check red on the left and
// blue on the right of whatever shows it, with thresholds loose enough for JPEG blur.
std::string_view TestPicture() {
  static const std::string bytes = [] {
    QImage image(20, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 10, 40, Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return data.toStdString();
  }();
  return bytes;
}

// TestFormCase::init resets this before each load, because the created handler writes to it while
// LoadWindow runs.
Log seen;

namespace {

// Captures the state at the created event: the window's visibility, the hidden link's visibility
// and the cover's caption. It then gives the box the focus, which the focus and Tab tests expect
// to find at the start.
void OnCreated(const EventArgs& args) {
  ++seen.created;
  seen.visibleWhenCreated = GetNumber(args.source, Property::kVisible);
  seen.linkVisibleWhenCreated = GetNumber(R(kLink), Property::kVisible);
  seen.coverCaptionWhenCreated = GetText(R(kCover), Property::kCaption);
  SetFocus(R(kBox));
}
void OnWillBeDestroyed(const EventArgs&) {
  ++seen.willBeDestroyed;
}
// Records the key code and the box's caption before the key lands in the box. With destroyOnKey
// set, the box destroys itself from inside its own handler. With Enter (13) and waitOnEnter set,
// it runs a 300 ms Wait and then records whether the window survived it.
void OnKey(const EventArgs& args) {
  seen.keys.push_back(args.keyCode);
  seen.boxTextAtKey.push_back(GetText(args.source, Property::kCaption));
  if (seen.destroyOnKey) DestroyControl(args.source);
  if (args.keyCode == 13 && seen.waitOnEnter) {
    Wait(300);
    seen.waitReturned = true;
    seen.loadedAfterWait = IsWindowLoaded(kWindow);
  }
}
void OnClicked(const EventArgs&) {
  ++seen.clicked;
}
void OnSelected(const EventArgs&) {
  ++seen.selected;
}
void OnPressed(const EventArgs&) {
  ++seen.pressed;
}
// Each press opens the same address; the shell recorder installed in init lets tests count the
// calls through OpenedAddresses.
void OnLinkPressed(const EventArgs&) {
  ShellOpen("example.org");
}

// The numeric columns are left, top, width and height: the copy test reads templateA's designed
// left 8 and width 28 from them. Only box, go and range have the last flag set, and the Tab test
// finds focus moving among exactly those three. go, count and range sit inside group.
constexpr PlaceRow kPlaces[] = {
    {kCover, "cover", ControlKind::kLabel, 0, 8, 8, 40, 64, 1, true, false},
    {kBox, "box", ControlKind::kIntegerEdit, 0, 200, 90, 72, 48, 2, true, true},
    {kGroup, "group", ControlKind::kGroupBox, 0, 8, 160, 300, 80, 3, true, false},
    {kGo, "go", ControlKind::kButton, kGroup, 10, 30, 60, 30, 1, true, true},
    {kCount, "count", ControlKind::kLabel, kGroup, 80, 30, 50, 24, 2, true, false},
    {kCombo, "range", ControlKind::kCombo, kGroup, 140, 30, 90, 20, 3, true, true},
    {kTemplateB, "templateB", ControlKind::kPictureBox, 0, 112, 8, 28, 64, 4, true, false},
    {kTemplateA, "templateA", ControlKind::kPictureBox, 0, 8, 8, 28, 64, 5, true, false},
    {kLink, "link", ControlKind::kTransparentLabel, 0, 100, 250, 120, 24, 6, false, false},
    {kBackdrop, "backdrop", ControlKind::kLabel, 0, -8, 0, 346, 90, 7, true, false},
};
// The cover caption starts with a space before a full-width question mark, and OnCreated records
// it as it is. The templates have no row here and show only their picture.
constexpr LookRow kLooks[] = {
    {kCover, " ？", {20, 400, false}, kBlack, Rgb(128, 224, 0), HAlign::kCenter, VAlign::kCenter},
    {kBox, "20", {30, 400, false}, kBlack, kWhite, HAlign::kCenter, VAlign::kCenter},
    {kGroup, "分组", {12, 400, false}, kBlack, kFace, HAlign::kLeft, VAlign::kTop},
    {kGo, "判断", {12, 400, false}, kSystem, kSystem, HAlign::kCenter, VAlign::kCenter},
    {kCount, "0", {12, 400, false}, kBlack, kFace, HAlign::kCenter, VAlign::kCenter},
    {kCombo, "", {12, 400, false}, kBlack, kWhite, HAlign::kLeft, VAlign::kCenter},
    {kLink, "example.org", {12, 700, false}, kRed, kSystem, HAlign::kLeft, VAlign::kCenter},
    {kBackdrop, "", {}, kBlack, kWhite, HAlign::kCenter, VAlign::kCenter},
};
// Both templates take the picture function rather than bytes, so the JPEG is built only when a
// form asks for it.
constexpr PictureRow kPictures[] = {{kTemplateB, TestPicture}, {kTemplateA, TestPicture}};
// Twelve items, five to sixteen, each carrying its own number; that is more than the open list
// shows at once, so it needs a scroll bar. The first item is selected on load.
constexpr ComboItemRow kItems[] = {
    {kCombo, "五", 5},    {kCombo, "六", 6},    {kCombo, "七", 7},    {kCombo, "八", 8},
    {kCombo, "九", 9},    {kCombo, "十", 10},   {kCombo, "十一", 11}, {kCombo, "十二", 12},
    {kCombo, "十三", 13}, {kCombo, "十四", 14}, {kCombo, "十五", 15}, {kCombo, "十六", 16},
};
// kW as the control id stands for the window itself, the same pair as kSelf. Of the two pictures,
// only templateB answers presses.
constexpr EventRow kEvents[] = {
    {kW, Event::kCreated, OnCreated},
    {kW, Event::kWillBeDestroyed, OnWillBeDestroyed},
    {kBox, Event::kKeyPressed, OnKey},
    {kGo, Event::kClicked, OnClicked},
    {kCombo, Event::kListItemSelected, OnSelected},
    {kTemplateB, Event::kLeftButtonPressed, OnPressed},
    {kLink, Event::kLeftButtonPressed, OnLinkPressed},
};
}  // namespace

const Form kForm{{kWindow, "window7", "stored", 330, 280, kFace, false},
                 kPlaces,
                 kLooks,
                 kPictures,
                 kItems,
                 kEvents};

namespace {

constexpr PlaceRow kDialogPlaces[] = {
    {kNote, "note", ControlKind::kLabel, 0, 0, 0, 100, 104, 1, true, false},
};
// Five CRLF-separated lines in a 19-pixel font in a 104-pixel-high label, which the wrapping test
// checks to the pixel.
constexpr LookRow kDialogLooks[] = {
    {kNote,
     "一\r\n二\r\n三\r\n四\r\n五",
     {19, 400, false},
     kBlack,
     kWhite,
     HAlign::kLeft,
     VAlign::kCenter,
     true,
     true},
};
}  // namespace

const Form kDialogForm{{kDialog, "window8", "dialog", 200, 110, kWhite, true},
                       kDialogPlaces,
                       kDialogLooks,
                       {},
                       {},
                       {}};

QWidget* Window() {
  return Widget(kSelf);
}

// Maps the control's centre into window coordinates and sends the click to the window's QWindow
// rather than to the widget, so it goes through Qt's window-level routing, where modal blocking
// applies. With twice set it sends a double click.
void SystemClick(std::int32_t id, bool twice) {
  QWidget* control = Control(id);
  const QPoint at = control->mapTo(Window(), control->rect().center());
  if (twice) {
    QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, {}, at);
  } else {
    QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {}, at);
  }
}

// Only direct children, so go, count and range, which sit inside the group, are not in the
// window's list. Qt keeps children in stacking order.
QList<QWidget*> Stacking(QWidget* parent) {
  return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// The log is reset before LoadWindow because the created handler fires during the load. Waiting
// for the window to be active makes the focus checks meaningful.
void TestFormCase::init() {
  seen = Log{};
  ClearOpenedAddresses();
  InstallFatalErrorHook();
  InstallShellRecorder();
  LoadWindow(kForm);
  QVERIFY(QTest::qWaitForWindowActive(Window()));
}

// The wait hook is cleared so a hook one test sets never reaches the next. Only the windows still
// loaded are destroyed, since a test may already have closed either one. qWait(0) lets deferred
// deletions run.
void TestFormCase::cleanup() {
  SetWaitHook(nullptr);
  for (const ControlRef self : {kSelf, kDialogSelf}) {
    if (IsWindowLoaded(static_cast<WindowId>(self.window))) DestroyControl(self);
  }
  QTest::qWait(0);
}
