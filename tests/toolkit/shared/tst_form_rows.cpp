// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_rows.h"
#include "toolkit/form.h"

#include <QTest>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kWindowId = 1;
// Control ids 2 to 5, just above the window's id 1; the expected messages name controls by these
// numbers.
enum : std::int32_t { kGroup = 2, kPicture, kCombo, kLabel };

std::string_view SomePicture() {
  return "GIF89a";
}
// Does nothing; it only gives event rows a non-null handler.
void Handle(const EventArgs&) {}

// The tables of a small sound form, one of each kind of row, for a test to break.
struct Tables {
  WindowRow window{static_cast<WindowId>(kWindowId), "window", "", 200, 100, kFace, false};
  std::vector<PlaceRow> places{
      {kGroup, "group", ControlKind::kGroupBox, 0, 0, 0, 100, 50, 1, true, false},
      {kPicture, "picture", ControlKind::kPictureBox, kGroup, 5, 5, 20, 20, 1, true, false},
      {kCombo, "combo", ControlKind::kCombo, 0, 0, 60, 80, 20, 2, true, true},
      {kLabel, "label", ControlKind::kLabel, 0, 100, 60, 80, 20, 3, true, false},
  };
  std::vector<LookRow> looks{{kLabel, "text", {}, kBlack, kFace, HAlign::kLeft, VAlign::kTop}};
  std::vector<PictureRow> pictures{{kPicture, SomePicture}};
  std::vector<ComboItemRow> items{{kCombo, "one", 1}};
  // Created is one of the two events a window may carry, and the combo's item-selected event is
  // allowed on a control.
  std::vector<EventRow> events{{kWindowId, Event::kCreated, Handle},
                               {kCombo, Event::kListItemSelected, Handle}};

  // Builds a Form from the tables as they stand, called after a Break has edited them.
  Form AsForm() const { return {window, places, looks, pictures, items, events}; }
};

using Break = std::function<void(Tables&)>;

}  // namespace

Q_DECLARE_METATYPE(Break)

// A form that a binding would load wrongly is refused, with what is wrong.
class TestFormRows : public QObject {
  Q_OBJECT

 private slots:
  void formFault_data();
  void formFault();
};

// Each row edits the sound tables in one way and expects FormFault's text; an empty expected text
// means the form is accepted.
void TestFormRows::formFault_data() {
  QTest::addColumn<Break>("breakForm");
  QTest::addColumn<QString>("fault");

  QTest::newRow("sound form") << Break([](Tables&) {}) << "";

  // Window ids of 0 or below are refused, and the message shows the value given.
  QTest::newRow("window id zero") << Break([](Tables& t) {
    t.window.id = static_cast<WindowId>(0);
  }) << "window id 0";
  QTest::newRow("window id negative")
      << Break([](Tables& t) { t.window.id = static_cast<WindowId>(-3); }) << "window id -3";

  QTest::newRow("window without width")
      << Break([](Tables& t) { t.window.clientWidth = 0; }) << "window size";
  QTest::newRow("window of negative height")
      << Break([](Tables& t) { t.window.clientHeight = -1; }) << "window size";

  // A control id may not be 0, the window's id or kFirstCopyId; places[3] is the label, and the
  // message shows the id it was given, 1000 for kFirstCopyId.
  QTest::newRow("control id zero")
      << Break([](Tables& t) { t.places[3].id = 0; }) << "control 0: bad id";
  QTest::newRow("control with the window's id")
      << Break([](Tables& t) { t.places[3].id = kWindowId; }) << "control 1: bad id";
  QTest::newRow("control with a copy's id")
      << Break([](Tables& t) { t.places[3].id = kFirstCopyId; }) << "control 1000: bad id";

  // Swapping the first two rows lists the picture (control 3) ahead of its group box, so its
  // parent check fails although the group is still placed later.
  QTest::newRow("parent listed after its child")
      << Break([](Tables& t) { std::swap(t.places[0], t.places[1]); })
      << "control 3: parent is no group box listed before it";
  // A combo cannot be a parent; only a group box listed earlier can hold children.
  QTest::newRow("parent that is no group box")
      << Break([](Tables& t) { t.places[3].parent = kCombo; })
      << "control 5: parent is no group box listed before it";
  QTest::newRow("parent that is not placed")
      << Break([](Tables& t) { t.places[1].parent = 9; })
      << "control 3: parent is no group box listed before it";
  // A group naming itself as parent is refused, since it is not listed before itself.
  QTest::newRow("control its own parent") << Break([](Tables& t) { t.places[0].parent = kGroup; })
                                          << "control 2: parent is no group box listed before it";

  // Appending a second copy of the combo row makes id 4 appear twice.
  QTest::newRow("control listed twice")
      << Break([](Tables& t) { t.places.push_back(t.places[2]); }) << "control 4: listed twice";

  // Looks, pictures, items and events must each name a placed control of a fitting kind, and a
  // control takes at most one look and one picture; the message names the id that the row gives.
  QTest::newRow("look of a control not placed")
      << Break([](Tables& t) { t.looks[0].id = 9; }) << "look of control 9";
  QTest::newRow("two looks of one control")
      << Break([](Tables& t) { t.looks.push_back(t.looks[0]); }) << "look of control 5";

  // A picture row must point at a picture box; the label's id 5 is named.
  QTest::newRow("picture of a label")
      << Break([](Tables& t) { t.pictures[0].id = kLabel; }) << "picture of control 5";
  QTest::newRow("picture without a source")
      << Break([](Tables& t) { t.pictures[0].picture = nullptr; }) << "picture of control 3";
  QTest::newRow("two pictures of one box")
      << Break([](Tables& t) { t.pictures.push_back(t.pictures[0]); }) << "picture of control 3";

  // Items belong to combos only, so one on the label is refused with the label's id.
  QTest::newRow("item of a label")
      << Break([](Tables& t) { t.items[0].combo = kLabel; }) << "item of combo 5";
  QTest::newRow("item of a control not placed")
      << Break([](Tables& t) { t.items[0].combo = 9; }) << "item of combo 9";

  QTest::newRow("event of a control not placed")
      << Break([](Tables& t) { t.events[1].control = 9; }) << "event of control 9";
  QTest::newRow("event without a handler")
      << Break([](Tables& t) { t.events[0].handler = nullptr; }) << "event of control 1";
  // A page raises no key or press on a window itself, so no binding does.
  constexpr std::string_view kWindowEvent =
      "event of the window other than created or will-be-destroyed";
  // One row per disallowed window event, all expecting the same message: a window may carry only
  // created and will-be-destroyed.
  for (const auto& [name, event] :
       {std::pair{"key on the window", Event::kKeyPressed},
        std::pair{"press on the window", Event::kLeftButtonPressed},
        std::pair{"click on the window", Event::kClicked},
        std::pair{"item selected on the window", Event::kListItemSelected}}) {
    // event is captured by value, because the lambda runs later in formFault, after this loop and
    // its variables are gone.
    QTest::newRow(name) << Break([event](Tables& t) {
      t.events.push_back({kWindowId, event, Handle});
    }) << QString::fromUtf8(kWindowEvent.data(), kWindowEvent.size());
  }
  // Will-be-destroyed on the window is accepted, the allowed counterpart of the rows above.
  QTest::newRow("will be destroyed on the window") << Break([](Tables& t) {
    t.events.push_back({kWindowId, Event::kWillBeDestroyed, Handle});
  }) << "";
}

void TestFormRows::formFault() {
  QFETCH(Break, breakForm);
  QFETCH(QString, fault);
  // Fresh tables for each row, so one row's break never reaches another.
  Tables tables;
  breakForm(tables);
  QCOMPARE(QString::fromStdString(FormFault(tables.AsForm())), fault);
}

QTEST_APPLESS_MAIN(TestFormRows)
#include "tst_form_rows.moc"
