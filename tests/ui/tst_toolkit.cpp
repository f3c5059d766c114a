// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// The main form is window 7 and the dialog window 8; kW and kD are the same numbers as plain
// integers, for building ControlRef values.
constexpr WindowId kWindow = static_cast<WindowId>(7);
constexpr WindowId kDialog = static_cast<WindowId>(8);
constexpr std::int32_t kW = 7;
constexpr std::int32_t kD = 8;

// Control ids of the main form, 11 to 20 in this order, e.g. kCover is 11 and kBackdrop 20.
enum : std::int32_t {
  kCover = 11,
  kBox,
  kGroup,
  kGo,
  kCount,
  kCombo,
  kTemplateB,
  kTemplateA,
  kLink,
  kBackdrop,
};

// A reference to a control of the main window; the window itself is addressed with its own id as
// the control id, as kSelf does.
constexpr ControlRef R(std::int32_t id) {
  return {kW, id};
}
constexpr ControlRef kSelf{kW, kW};

// A picture whose left half is red and right half blue.
std::string_view TestPicture() {
  // Built once on the first call and kept in a static, so the returned view stays valid for every
  // caller; JPEG at quality 100 keeps the red and blue halves clear enough for the pixel checks.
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

// What the handlers record, reset in init before each test; waitOnEnter and destroyOnKey steer
// OnKey.
struct Log {
  int created = 0;
  // -1 marks nothing recorded yet, since a read Visible is 0 or 1.
  double visibleWhenCreated = -1;
  double linkVisibleWhenCreated = -1;
  std::string coverCaptionWhenCreated;
  int willBeDestroyed = 0;
  std::vector<int> keys;
  std::vector<std::string> boxTextAtKey;
  int clicked = 0;
  int selected = 0;
  int pressed = 0;
  bool waitOnEnter = false;
  bool destroyOnKey = false;
  bool waitReturned = false;
  // Starts true, so a false value shows that OnKey really checked after its wait.
  bool loadedAfterWait = true;
  std::vector<std::string> opened;
};
Log seen;

// Runs while the window loads: records the window's and the link's Visible and the cover's
// caption, then moves focus to the box, which the load test checks after the window is shown.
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
// Records the key code and the box's text before the typed character lands; it may destroy its own
// control, and on Enter (13) it may Wait 300 ms and then note whether the window survived the
// wait.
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
// Goes through ShellOpen, so with the recording hook installed the address lands in seen.opened.
void OnLinkPressed(const EventArgs&) {
  ShellOpen("example.org");
}

// The ninth value orders stacking with 1 on top, as controlsAreStackedByZ expects: backdrop (7)
// lies lowest and cover (1) highest; the link alone starts hidden, and box, go and the combo are
// the controls Tab visits.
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
// Starting captions, font size and weight, colours and alignment; the box starts as 20 and the
// link shows its address in bold 700.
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
// Both picture boxes show TestPicture, so a copy of either starts with a red left half.
constexpr PictureRow kPictures[] = {{kTemplateB, TestPicture}, {kTemplateA, TestPicture}};
// Twelve items whose values run 5 to 16, so index i holds i + 5, e.g. index 2 is 7, and index 12
// is past the end.
constexpr ComboItemRow kItems[] = {
    {kCombo, "五", 5},    {kCombo, "六", 6},    {kCombo, "七", 7},    {kCombo, "八", 8},
    {kCombo, "九", 9},    {kCombo, "十", 10},   {kCombo, "十一", 11}, {kCombo, "十二", 12},
    {kCombo, "十三", 13}, {kCombo, "十四", 14}, {kCombo, "十五", 15}, {kCombo, "十六", 16},
};
// Created and will-be-destroyed hang on the window; every other handler on one control, so go has
// a click handler but no key handler.
constexpr EventRow kEvents[] = {
    {kW, Event::kCreated, OnCreated},
    {kW, Event::kWillBeDestroyed, OnWillBeDestroyed},
    {kBox, Event::kKeyPressed, OnKey},
    {kGo, Event::kClicked, OnClicked},
    {kCombo, Event::kListItemSelected, OnSelected},
    {kTemplateB, Event::kLeftButtonPressed, OnPressed},
    {kLink, Event::kLeftButtonPressed, OnLinkPressed},
};
// The main form: client size 330 by 280 and the stored caption, both checked after load.
constexpr Form kForm{{kWindow, "window7", "stored", 330, 280, kFace, false},
                     kPlaces,
                     kLooks,
                     kPictures,
                     kItems,
                     kEvents};

constexpr PlaceRow kDialogPlaces[] = {
    {21, "note", ControlKind::kLabel, 0, 0, 0, 100, 104, 1, true, false},
};
// Five lines joined by CR LF in a 19-pixel font on a 104-pixel label, checked line by line in
// wrappedLinesFollowAtTheCharacterHeight.
constexpr LookRow kDialogLooks[] = {
    {21,
     "一\r\n二\r\n三\r\n四\r\n五",
     {19, 400, false},
     kBlack,
     kWhite,
     HAlign::kLeft,
     VAlign::kCenter,
     true,
     true},
};
// Loaded only by tests that need the dialog, never by init.
constexpr Form kDialogForm{{kDialog, "window8", "dialog", 200, 110, kWhite, true},
                           kDialogPlaces,
                           kDialogLooks,
                           {},
                           {},
                           {}};

// A child listed before its group box.
constexpr PlaceRow kBrokenPlaces[] = {
    {31, "child", ControlKind::kLabel, 32, 0, 0, 10, 10, 1, true, false},
    {32, "group", ControlKind::kGroupBox, 0, 0, 0, 50, 50, 2, true, false},
};
// Its child names group 32 as parent before 32 is placed, so loading this form fails.
constexpr Form kBrokenForm{
    {kDialog, "window8", "broken", 100, 100, kFace, false}, kBrokenPlaces, {}, {}, {}, {}};

// What ThrowingHook throws, carrying the code and the full formatted text of a runtime error.
struct Fatal {
  RuntimeErrorCode code;
  std::string text;
};
// Installed as the runtime error hook in init; throwing unwinds out of the toolkit call, so a test
// can catch the error with QVERIFY_THROWS_EXCEPTION or try.
void ThrowingHook(RuntimeErrorCode code, std::string_view text) {
  throw Fatal{code, std::string(text)};
}
// Shell hook that records the bare address instead of opening anything.
void RecordingShell(std::string_view address) {
  seen.opened.emplace_back(address);
}

// Finds a top-level widget by object name; gives nullptr once the window has been deleted, which
// the Escape test relies on.
QWidget* TopLevel(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}
QWidget* Window() {
  return TopLevel("window7");
}
// Looks up a main-window control by object name, so Window() must still exist when it is called.
template <typename T = QWidget>
T* Control(const char* name) {
  return Window()->findChild<T*>(name);
}
// Goes through the window system, which holds input back from windows that a
// modal window blocks.
void SystemClick(const char* name, bool twice = false) {
  // The point is mapped into window coordinates, because the click is sent to the window's handle
  // and not to the control.
  QWidget* control = Control(name);
  const QPoint at = control->mapTo(Window(), control->rect().center());
  if (twice) {
    QTest::mouseDClick(Window()->windowHandle(), Qt::LeftButton, {}, at);
  } else {
    QTest::mouseClick(Window()->windowHandle(), Qt::LeftButton, {}, at);
  }
}

// Direct children in Qt's child order, which follows stacking, bottom first; the group's own
// children are not included.
QList<QWidget*> Stacking(QWidget* parent) {
  return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

// Registered so these types can serve as QTest data columns.
Q_DECLARE_METATYPE(ControlRef)
Q_DECLARE_METATYPE(Property)
Q_DECLARE_METATYPE(RuntimeErrorCode)

class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts with a reset log, the throwing error hook, the recording shell hook and a
  // freshly loaded main form; waiting until it is active lets the focus and key tests rely on it.
  void init() {
    seen = Log{};
    SetRuntimeErrorHook(ThrowingHook);
    SetShellOpenHook(RecordingShell);
    LoadWindow(kForm);
    QVERIFY(QTest::qWaitForWindowActive(Window()));
  }

  void cleanup() {
    // A test may already have closed either window, so only windows still loaded are destroyed.
    for (const ControlRef self : {kSelf, ControlRef{kD, kD}}) {
      if (IsWindowLoaded(static_cast<WindowId>(self.window))) DestroyControl(self);
    }
    // Lets deferred deletions run, so the next init does not find an old window of the same name.
    QTest::qWait(0);
    SetShellOpenHook(nullptr);
    SetRuntimeErrorHook(nullptr);
  }

  // The log shows Created ran after the controls had their designed captions but before showing,
  // since the window's own Visible read 0 then and the window is visible now.
  void loadRaisesCreatedBetweenControlsAndShow() {
    QCOMPARE(seen.created, 1);
    QCOMPARE(seen.visibleWhenCreated, 0.0);
    QCOMPARE(seen.linkVisibleWhenCreated, 0.0);
    QCOMPARE(seen.coverCaptionWhenCreated, " ？");
    QVERIFY(Window()->isVisible());
    QCOMPARE(Window()->size(), QSize(330, 280));
    // The link's place row starts it hidden.
    QVERIFY(!Control("link")->isVisible());
    // Focus that OnCreated set before showing survives the show.
    QCOMPARE(QApplication::focusWidget(), Control("box"));
    QCOMPARE(GetText(kSelf, Property::kCaption), "stored");
  }

  void groupBoxChildrenArePlacedInsideIt() {
    QCOMPARE(Control("go")->parentWidget(), Control("group"));
    QCOMPARE(Control("go")->geometry(), QRect(10, 30, 60, 30));
    // Left reads back relative to the group box, as in the place row.
    QCOMPARE(GetNumber(R(kGo), Property::kLeft), 10.0);
  }

  // Ordered by the ninth value of kPlaces, 7 at the bottom to 1 on top; the group's children stack
  // among themselves, range (3), count (2), go (1).
  void controlsAreStackedByZ() {
    const QList<QWidget*> expected{Control("backdrop"),  Control("link"),  Control("templateA"),
                                   Control("templateB"), Control("group"), Control("box"),
                                   Control("cover")};
    QCOMPARE(Stacking(Window()), expected);
    const QList<QWidget*> inGroup{Control("range"), Control("count"), Control("go")};
    QCOMPARE(Stacking(Control("group")), inGroup);
  }

  // Writes truncate toward zero, e.g. 82.5 to 82, -0.7 to 0, -12.5 to -12; a Visible of 0.5
  // truncates to 0 and hides, while -1 shows and reads back as 1; a selection of -1 is no item.
  void numberPropertiesTruncateTowardZero_data() {
    QTest::addColumn<ControlRef>("ref");
    QTest::addColumn<Property>("property");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("read");
    QTest::newRow("left 82.5") << R(kCover) << Property::kLeft << 82.5 << 82.0;
    QTest::newRow("left -0.7") << R(kCover) << Property::kLeft << -0.7 << 0.0;
    QTest::newRow("top -12.5") << R(kCover) << Property::kTop << -12.5 << -12.0;
    QTest::newRow("width 213.9") << R(kCover) << Property::kWidth << 213.9 << 213.0;
    QTest::newRow("height 40") << R(kCover) << Property::kHeight << 40.0 << 40.0;
    QTest::newRow("left in group") << R(kGo) << Property::kLeft << 15.2 << 15.0;
    QTest::newRow("visible 0.5 hides") << R(kCover) << Property::kVisible << 0.5 << 0.0;
    QTest::newRow("visible -1 shows") << R(kLink) << Property::kVisible << -1.0 << 1.0;
    QTest::newRow("disabled") << R(kGo) << Property::kDisabled << 1.0 << 1.0;
    QTest::newRow("selection 2.7") << R(kCombo) << Property::kSelection << 2.7 << 2.0;
    QTest::newRow("selection none") << R(kCombo) << Property::kSelection << -1.0 << -1.0;
  }
  void numberPropertiesTruncateTowardZero() {
    QFETCH(ControlRef, ref);
    QFETCH(Property, property);
    QFETCH(double, written);
    QFETCH(double, read);
    SetNumber(ref, property, written);
    QCOMPARE(GetNumber(ref, property), read);
  }

  // The cover starts at 8,8 with size 40 by 64; left becomes 82 and width 213, while top and
  // height stay.
  void numberWritesReachTheWidgets() {
    SetNumber(R(kCover), Property::kLeft, 82.5);
    SetNumber(R(kCover), Property::kWidth, 213.9);
    QCOMPARE(Control("cover")->geometry(), QRect(82, 8, 213, 64));
    SetNumber(R(kGo), Property::kDisabled, 1);
    QVERIFY(!Control("go")->isEnabled());
    SetNumber(R(kCombo), Property::kSelection, 2);
    // Index 2 is the third item, whose value is 7.
    QCOMPARE(Control<QComboBox>("range")->currentText(), "七");
  }

  void textPropertiesRoundTrip_data() {
    QTest::addColumn<ControlRef>("ref");
    QTest::addColumn<Property>("property");
    QTest::addColumn<QString>("text");
    // Captions and tags must read back exactly as written, for the window itself and for each kind
    // of control.
    QTest::newRow("window caption") << kSelf << Property::kCaption << "TavrinV2.0";
    QTest::newRow("label caption") << R(kCover) << Property::kCaption << "总数";
    QTest::newRow("answer text") << R(kBox) << Property::kCaption << "12";
    QTest::newRow("group caption") << R(kGroup) << Property::kCaption << "一年级";
    QTest::newRow("button caption") << R(kGo) << Property::kCaption << "归零";
    QTest::newRow("control tag") << R(kTemplateA) << Property::kTag << "19";
    QTest::newRow("window tag") << kSelf << Property::kTag << "t";
  }
  void textPropertiesRoundTrip() {
    QFETCH(ControlRef, ref);
    QFETCH(Property, property);
    QFETCH(QString, text);
    SetText(ref, property, text.toStdString());
    QCOMPARE(QString::fromStdString(GetText(ref, property)), text);
  }

  void windowCaptionIsTheTitle() {
    SetText(kSelf, Property::kCaption, "TavrinV2.0");
    QCOMPARE(Window()->windowTitle(), "TavrinV2.0");
  }

  // The combo starts on index 0 with the first item's text as its caption; values come from the
  // item rows, e.g. index 2 gives 7, and the combo cannot be typed into.
  void comboItemsCarryTheirValues() {
    QCOMPARE(GetNumber(R(kCombo), Property::kSelection), 0.0);
    QCOMPARE(GetText(R(kCombo), Property::kCaption), "五");
    QCOMPARE(ComboItemValue(R(kCombo), 0), 5);
    QCOMPARE(ComboItemValue(R(kCombo), 2), 7);
    QVERIFY(!Control<QComboBox>("range")->isEditable());
  }

  // The open list must reach at least 160 pixels below the combo's top and show a scroll bar, and
  // each row must be one pixel taller than a line of the combo's font.
  void comboListReachesDownAndScrolls() {
    auto* combo = Control<QComboBox>("range");
    combo->showPopup();
    QWidget* popup = combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    const int comboTop = combo->mapToGlobal(QPoint(0, 0)).y();
    QVERIFY2(popup->geometry().bottom() - comboTop >= 160,
             qPrintable(QString::number(popup->geometry().bottom() - comboTop)));
    QVERIFY(combo->view()->verticalScrollBar()->isVisible());
    QCOMPARE(combo->view()->sizeHintForRow(0), QFontMetrics(combo->font()).height() + 1);
    combo->hidePopup();
  }

  // TestPicture is 20 by 40 but the box is 28 by 64, so it is stretched: near both left corners
  // the pixels stay red and near both right corners blue.
  void pictureStretchesToTheWholeBox() {
    const QImage shown = Control("templateA")->grab().toImage();
    QCOMPARE(shown.size(), QSize(28, 64));
    for (const QPoint corner : {QPoint(1, 1), QPoint(1, 62)}) {
      const QColor left = shown.pixelColor(corner);
      QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
    }
    for (const QPoint corner : {QPoint(26, 1), QPoint(26, 62)}) {
      const QColor right = shown.pixelColor(corner);
      QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
    }
  }

  // With its picture cleared, the box shows the palette's button colour at both corners.
  void emptyPictureShowsTheFace() {
    SetPicture(R(kTemplateA), {});
    const QImage shown = Control("templateA")->grab().toImage();
    const QColor face = QApplication::palette().color(QPalette::Button);
    QCOMPARE(shown.pixelColor(1, 1), face);
    QCOMPARE(shown.pixelColor(26, 62), face);
  }

  void wrappedLinesFollowAtTheCharacterHeight() {
    LoadWindow(kDialogForm);
    const QImage shown = TopLevel("window8")->findChild<QWidget*>("note")->grab().toImage();
    // Five lines of 19 pixels fit inside the 2-pixel edge of a 104-pixel label.
    const auto inkInRows = [&shown](int top, int bottom) {
      int ink = 0;
      for (int y = top; y < bottom; ++y) {
        // Counts only columns 2 to 39, and a pixel counts as ink when its lightness is below 128.
        for (int x = 2; x < 40; ++x) ink += shown.pixelColor(x, y).lightness() < 128 ? 1 : 0;
      }
      return ink;
    };
    // 2 + 4 × 19 = 78 and 2 + 5 × 19 = 97, so ink must appear in rows 78 to 96, the fifth line,
    // and none from 97 to 101, which holds only if lines are exactly 19 pixels apart.
    QVERIFY(inkInRows(2 + 4 * 19, 2 + 5 * 19) > 0);
    QCOMPARE(inkInRows(2 + 5 * 19, 102), 0);
  }

  // The original's left, width, tag and picture are changed before copying, yet the copy starts
  // from the form's designed values: left 8, width 28, an empty tag, hidden, and the red-left
  // picture.
  void copyStartsFromTheDesignedValues() {
    SetNumber(R(kTemplateA), Property::kLeft, 200);
    SetNumber(R(kTemplateA), Property::kWidth, 10);
    SetText(R(kTemplateA), Property::kTag, "4");
    SetPicture(R(kTemplateA), {});
    ControlRef copy;
    // CopyControl writes the new control's reference into copy.
    CopyControl(R(kTemplateA), copy);
    QCOMPARE(copy.window, kW);
    QCOMPARE(GetNumber(copy, Property::kLeft), 8.0);
    QCOMPARE(GetNumber(copy, Property::kWidth), 28.0);
    QCOMPARE(GetNumber(copy, Property::kVisible), 0.0);
    QCOMPARE(GetText(copy, Property::kTag), "");
    SetNumber(copy, Property::kVisible, 1);
    // A copy's object name is its original's name, a '#' and the copy's id.
    QWidget* shown =
        Window()->findChild<QWidget*>(QStringLiteral("templateA#%1").arg(copy.control));
    const QColor left = shown->grab().toImage().pixelColor(1, 1);
    QVERIFY2(left.red() > 200, qPrintable(left.name()));
  }

  void copiesAreStackedDirectlyBehindTheirOriginal() {
    ControlRef first;
    ControlRef second;
    ControlRef ofB;
    CopyControl(R(kTemplateA), first);
    CopyControl(R(kTemplateA), second);
    CopyControl(R(kTemplateB), ofB);
    const QList<QWidget*> stack = Stacking(Window());
    const auto at = [&stack](const char* name) { return stack.indexOf(Control(name)); };
    // Each later copy lies above the earlier ones and below its original.
    QCOMPARE(stack.mid(at("templateA") - 2, 2).size(), 2);
    // The mid check makes sure two entries lie below templateA; the second copy must sit directly
    // below it and the first copy below that.
    QCOMPARE(stack.at(at("templateA") - 1)->objectName(),
             QStringLiteral("templateA#%1").arg(second.control));
    QCOMPARE(stack.at(at("templateA") - 2)->objectName(),
             QStringLiteral("templateA#%1").arg(first.control));
    QCOMPARE(stack.at(at("templateB") - 1)->objectName(),
             QStringLiteral("templateB#%1").arg(ofB.control));
    // Below the two copies lies the link, the control placed under templateA, so copies never sink
    // past it.
    QCOMPARE(stack.at(at("templateA") - 3), Control("link"));
  }

  // The lookup gives the first control whose tag's leading integer matches, walking cover, then
  // the copies of templateA, then later controls such as the backdrop; 12abc reads as 12, and
  // empty or text tags read as 0.
  void tagLookupWalksTheListInOrder_data() {
    QTest::addColumn<QStringList>("tags");  // cover, first copy of A, second copy of A, backdrop
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("found");  // index into the same four
    QTest::newRow("copies before their original's followers")
        << QStringList{"", "5", "5", "5"} << 5 << 1;
    QTest::newRow("earlier designed control first") << QStringList{"5", "5", "5", ""} << 5 << 0;
    QTest::newRow("later copy when the first differs") << QStringList{"", "4", "5", ""} << 5 << 2;
    QTest::newRow("leading integer of a tag") << QStringList{"", "", "12abc", ""} << 12 << 2;
    QTest::newRow("negative tag") << QStringList{"", "-4", "", ""} << -4 << 1;
    QTest::newRow("empty tag reads 0") << QStringList{"", "2", "3", "4"} << 0 << 0;
    QTest::newRow("text reads 0") << QStringList{"x", "2", "3", "4"} << 0 << 0;
  }
  void tagLookupWalksTheListInOrder() {
    QFETCH(QStringList, tags);
    QFETCH(int, asked);
    QFETCH(int, found);
    // refs[1] and refs[2] are filled in by CopyControl.
    ControlRef refs[4] = {R(kCover), {}, {}, R(kBackdrop)};
    CopyControl(R(kTemplateA), refs[1]);
    CopyControl(R(kTemplateA), refs[2]);
    for (int i = 0; i < 4; ++i) SetText(refs[i], Property::kTag, tags[i].toStdString());
    QCOMPARE(FindByTag(kWindow, asked), refs[found]);
  }

  // A copy of templateB is found before a copy of templateA, though made later, because templateB
  // is placed before templateA and copies sit with their original; once both are destroyed, tag 1
  // is not found and the lookup throws.
  void secondGroupCopiesAreFoundFirst() {
    ControlRef ofA;
    ControlRef ofB;
    CopyControl(R(kTemplateA), ofA);
    CopyControl(R(kTemplateB), ofB);
    SetText(ofA, Property::kTag, "1");
    SetText(ofB, Property::kTag, "1");
    QCOMPARE(FindByTag(kWindow, 1), ofB);
    DestroyControl(ofB);
    QCOMPARE(FindByTag(kWindow, 1), ofA);
    DestroyControl(ofA);
    QVERIFY_THROWS_EXCEPTION(Fatal, FindByTag(kWindow, 1));
  }

  // Destroying removes the widget at once, without waiting for an event turn; a new copy gets a
  // higher id than the destroyed one, whose reference then fails.
  void destroyRemovesAtOnceAndIdsAreNeverReused() {
    ControlRef first;
    CopyControl(R(kTemplateA), first);
    QVERIFY(first.control >= kFirstCopyId);
    const qsizetype before = Stacking(Window()).size();
    DestroyControl(first);
    QCOMPARE(Stacking(Window()).size(), before - 1);
    ControlRef second;
    CopyControl(R(kTemplateA), second);
    QVERIFY(second.control > first.control);
    QVERIFY_THROWS_EXCEPTION(Fatal, GetNumber(first, Property::kLeft));
  }

  // The key is still on its way to the box when the handler destroys it.
  void aControlMayDestroyItselfFromItsOwnHandler() {
    // The handler records 53, the code for the digit 5, and the control's reference fails at once,
    // while the widget itself is deleted only later, after the key event has left it.
    seen.destroyOnKey = true;
    const QPointer<QWidget> box = Control("box");
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(seen.keys, std::vector<int>{53});
    QVERIFY_THROWS_EXCEPTION(Fatal, GetNumber(R(kBox), Property::kLeft));
    QTRY_VERIFY(box.isNull());
  }

  void destroyingAGroupBoxTakesItsChildren() {
    // The group's children go with it, and their ids stop resolving.
    DestroyControl(R(kGroup));
    QVERIFY(Control("go") == nullptr);
    QVERIFY_THROWS_EXCEPTION(Fatal, GetNumber(R(kGo), Property::kLeft));
  }

  // which picks a case in the switch below; codes and messages are what ThrowingHook receives.
  void fatalPathsReportCodeAndMessage_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<RuntimeErrorCode>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("window not loaded") << 0 << RuntimeErrorCode::kWindowNotLoaded << "窗口未载入";
    QTest::newRow("tag not found") << 1 << RuntimeErrorCode::kTagNotFound << "未找到指定标记的组件";
    QTest::newRow("picture of a label")
        << 2 << RuntimeErrorCode::kTypeMismatch << "数据或数组类型不匹配";
    QTest::newRow("unknown control") << 3 << RuntimeErrorCode::kNone << "未找到指定的组件";
    QTest::newRow("combo item past the end")
        << 4 << RuntimeErrorCode::kIndexAbove << "组合框项目索引超出定义范围";
    QTest::newRow("lookup on a closed window")
        << 5 << RuntimeErrorCode::kWindowNotLoaded << "窗口未载入";
    QTest::newRow("caption of a picture box")
        << 6 << RuntimeErrorCode::kTypeMismatch << "数据或数组类型不匹配";
    QTest::newRow("picture that is no picture") << 7 << RuntimeErrorCode::kNone << "无效的图片";
  }
  void fatalPathsReportCodeAndMessage() {
    QFETCH(int, which);
    QFETCH(RuntimeErrorCode, code);
    QFETCH(QString, message);
    const auto act = [which] {
      switch (which) {
        case 0:
          // The dialog's note, id 21, while the dialog is not loaded.
          GetNumber({kD, 21}, Property::kLeft);
          break;
        case 1:
          FindByTag(kWindow, 99);
          break;
        case 2:
          // A label cannot take a picture.
          SetPicture(R(kCover), TestPicture());
          break;
        case 3:
          GetText({kW, 999}, Property::kCaption);
          break;
        case 4:
          // Index 12 is one past the last of the twelve items, 0 to 11.
          ComboItemValue(R(kCombo), 12);
          break;
        case 5:
          DestroyControl(kSelf);
          // Tag 0 would match an empty tag, but the closed window fails first.
          FindByTag(kWindow, 0);
          break;
        case 6:
          GetText(R(kTemplateA), Property::kCaption);
          break;
        case 7:
          SetPicture(R(kTemplateA), "not a picture");
          break;
      }
    };
    // ThrowingHook turns the error into Fatal, whose text must be the whole formatted message.
    try {
      act();
      QFAIL("no runtime error");
    } catch (const Fatal& fatal) {
      QCOMPARE(fatal.code, code);
      QCOMPARE(fatal.text, RuntimeErrorText(code, message.toStdString()));
    }
  }

  // With no window loaded, the broken form fails as the startup window; the Qt warning about it
  // must appear and is kept out of the output.
  void brokenStartupFormIsFatal() {
    DestroyControl(kSelf);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be loaded"));
    try {
      LoadWindow(kBrokenForm);
      QFAIL("no runtime error");
    } catch (const Fatal& fatal) {
      QCOMPARE(fatal.code, RuntimeErrorCode::kStartupWindow);
      QVERIFY(fatal.text.ends_with("载入启动窗口失败"));
    }
    // The failed dialog id is left unloaded.
    QVERIFY(!IsWindowLoaded(kDialog));
  }

  // The code line appears only when there is a code: kTagNotFound shows 11, and kNone drops the
  // line.
  void runtimeErrorText_data() {
    QTest::addColumn<RuntimeErrorCode>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("with a code") << RuntimeErrorCode::kTagNotFound << "未找到指定标记的组件"
                                 << "运行时出错!\n\n错误代码：11\n\n错误信息：未找到指定标记的组件";
    QTest::newRow("without a code") << RuntimeErrorCode::kNone << "载入窗口失败"
                                    << "运行时出错!\n\n错误信息：载入窗口失败";
  }
  void runtimeErrorText() {
    QFETCH(RuntimeErrorCode, code);
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(RuntimeErrorText(code, message.toStdString())), text);
  }

  // The handler gets virtual key codes: Return and keypad Enter are both 13, digit 7 is 55, keypad
  // 7 is 103, minus 189, A 65 and Backspace 8.
  void keyPressedComesFirstWithVirtualKeyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("digit 7") << int(Qt::Key_7) << 0 << 55;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189;
    QTest::newRow("letter a") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
  }
  void keyPressedComesFirstWithVirtualKeyCodes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    // The box is emptied so that the text recorded at the key shows the character had not landed
    // yet.
    SetText(R(kBox), Property::kCaption, "");
    QTest::keyClick(Control("box"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(seen.keys, std::vector<int>{code});
    QCOMPARE(seen.boxTextAtKey, std::vector<std::string>{""});
  }

  // The handler saw an empty box, and the typed 7 arrived after it returned.
  void typedKeyReachesTheBoxAfterTheHandler() {
    SetText(R(kBox), Property::kCaption, "");
    QTest::keyClick(Control("box"), Qt::Key_7);
    QCOMPARE(seen.boxTextAtKey, std::vector<std::string>{""});
    QCOMPARE(GetText(R(kBox), Property::kCaption), "7");
  }

  // Return in the box neither clicks the group's button nor moves focus.
  void enterNeitherClicksNorMovesTheFocus() {
    QTest::keyClick(Control("box"), Qt::Key_Return);
    QCOMPARE(seen.clicked, 0);
    QCOMPARE(QApplication::focusWidget(), Control("box"));
  }

  // Only box, go and range take focus; labels, pictures and the link are skipped, and Tab wraps
  // from range back to box.
  void tabMovesAmongTabStopsOnly() {
    QWidget* box = Control("box");
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control("go"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control("range"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
  }

  // Escape alone closes the window; with Shift, Ctrl or Alt it only reaches the key handler.
  void escapeClosesUnlessModified_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("plain") << 0 << true;
    QTest::newRow("Shift") << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl") << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt") << int(Qt::AltModifier) << false;
  }
  void escapeClosesUnlessModified() {
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QTest::keyClick(Control("box"), Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(seen.keys.back(), 27);  // the box's handler sees it first
    QCOMPARE(IsWindowLoaded(kWindow), !closes);
    QCOMPARE(seen.willBeDestroyed, closes ? 1 : 0);
  }

  // go has no key handler, yet Escape on it still closes the window, and once deferred deletions
  // run the window widget is gone.
  void escapeClosesFromAControlWithoutHandlers() {
    Control("go")->setFocus();
    QTest::keyClick(Control("go"), Qt::Key_Escape);
    QVERIFY(!IsWindowLoaded(kWindow));
    QCOMPARE(seen.willBeDestroyed, 1);
    QTest::qWait(0);
    QVERIFY(Window() == nullptr);
  }

  // Closing the top-level widget unloads the window and raises will-be-destroyed exactly once; the
  // window's reference then fails.
  void closeButtonRaisesWillBeDestroyedOnce() {
    Window()->close();
    QVERIFY(!IsWindowLoaded(kWindow));
    QCOMPARE(seen.willBeDestroyed, 1);
    QVERIFY_THROWS_EXCEPTION(Fatal, GetNumber(kSelf, Property::kVisible));
  }

  // Clicks and left presses reach their handlers but a right press does not; Down in the combo
  // selects index 1, whose value is 6.
  void userEventsReachTheirHandlers() {
    SystemClick("go");
    QCOMPARE(seen.clicked, 1);
    QTest::mousePress(Control("templateB"), Qt::LeftButton);
    QTest::mouseRelease(Control("templateB"), Qt::LeftButton);
    QCOMPARE(seen.pressed, 1);
    QTest::mousePress(Control("templateB"), Qt::RightButton);
    QCOMPARE(seen.pressed, 1);
    Control("range")->setFocus();
    QTest::keyClick(Control("range"), Qt::Key_Down);
    QCOMPARE(seen.selected, 1);
    QCOMPARE(GetNumber(R(kCombo), Property::kSelection), 1.0);
    QCOMPARE(ComboItemValue(R(kCombo), 1), 6);
  }

  // A double click delivers two presses, and each runs the handler.
  void everyPressOfADoubleClickCounts() {
    SystemClick("templateB", true);
    QCOMPARE(seen.pressed, 2);
  }

  // The link starts hidden, so it is shown first; the second click comes 1000 ms later, so it is
  // not joined into a double click and opens the address again.
  void pressOnAddressOpensItOncePerPress() {
    SetNumber(R(kLink), Property::kVisible, 1);
    QTest::mouseClick(Control("link"), Qt::LeftButton);
    QCOMPARE(seen.opened, std::vector<std::string>{"example.org"});
    QTest::mouseClick(Control("link"), Qt::LeftButton, {}, QPoint(5, 5), 1000);
    QCOMPARE(seen.opened.size(), 2u);
  }

  // Wait must keep dispatching events, so the 50 ms timer fires inside it, and must not return
  // before 200 ms have passed.
  void waitDispatchesAndLastsItsTime() {
    bool fired = false;
    QTimer::singleShot(50, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    Wait(200);
    QVERIFY(clock.elapsed() >= 200);
    QVERIFY(fired);
  }

  // The timer runs 50 ms into the modal load, before LoadWindowModal returns: the main window
  // reads disabled and the dialog not, the click on go is held back, and Escape on the dialog
  // closes it so the call returns.
  void modalLoadReturnsAfterCloseAndBlocksOthers() {
    double disabledDuring = -1;
    double dialogDisabled = -1;
    QTimer::singleShot(50, [&] {
      disabledDuring = GetNumber(kSelf, Property::kDisabled);
      // {kD, kD} addresses the dialog window itself.
      dialogDisabled = GetNumber({kD, kD}, Property::kDisabled);
      SystemClick("go");
      QTest::keyClick(TopLevel("window8"), Qt::Key_Escape);
    });
    LoadWindowModal(kDialogForm);
    QVERIFY(!IsWindowLoaded(kDialog));
    QCOMPARE(disabledDuring, 1.0);
    QCOMPARE(dialogDisabled, 0.0);
    QCOMPARE(seen.clicked, 0);
    QCOMPARE(GetNumber(kSelf, Property::kDisabled), 0.0);
    QVERIFY(Control("go")->isEnabled());
  }

  // Enter runs OnKey, which waits 300 ms; the window closes at 100 ms, during that wait, yet
  // RunMessageLoop must return 0 only after the handler comes back, and the handler then finds the
  // window unloaded.
  void messageLoopEndsAfterAWaitingHandlerReturns() {
    seen.waitOnEnter = true;
    QTimer::singleShot(0, [] { QTest::keyClick(Control("box"), Qt::Key_Return); });
    QTimer::singleShot(100, [] { Window()->close(); });
    QCOMPARE(RunMessageLoop(), 0);
    QVERIFY(seen.waitReturned);
    QVERIFY(!seen.loadedAfterWait);
    QCOMPARE(seen.willBeDestroyed, 1);
  }

  // With the recording hook installed, the address arrives bare, without a scheme, and only once.
  void shellSeamSeesTheBareAddressOnce() {
    ShellOpen("example.org");
    QCOMPARE(seen.opened, std::vector<std::string>{"example.org"});
  }
};

// A full QApplication, since widgets are created, shown and grabbed.
QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
