// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"

#include <cstdint>
#include <span>
#include <string_view>

// A form is the design of one window: constexpr tables, one row per control,
// joined by control id when the window is loaded.

enum class ControlKind : std::uint8_t {
  kLabel,             // opaque: fills its background, one line, clipped
  kTransparentLabel,  // draws only its text
  kButton,
  kIntegerEdit,  // single-line edit box in integer input mode
  kCombo,        // drop-down list with an integer value per item
  kGroupBox,
  kPictureBox,  // stretches its picture to the whole box
};

struct Color {
  enum class Source : std::uint8_t { kRgb, kFace, kSystem };
  Source source = Source::kSystem;
  std::uint8_t r = 0, g = 0, b = 0;
};
inline constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return {Color::Source::kRgb, r, g, b};
}
inline constexpr Color kFace{Color::Source::kFace};      // the 3D face colour
inline constexpr Color kSystem{Color::Source::kSystem};  // the control's own default
inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kRed = Rgb(255, 0, 0);

struct Font {
  int pixelHeight = 0;  // character height; 0: the window's default font
  int weight = 400;
  bool italic = false;
};

enum class HAlign : std::uint8_t { kLeft, kCenter, kRight };
enum class VAlign : std::uint8_t { kTop, kCenter, kBottom };

enum class Event : std::uint8_t {
  kCreated,  // the window, before it is first shown
  kWillBeDestroyed,
  kClicked,
  kKeyPressed,  // before the control processes the key; keyCode 13 for both Enter keys
  kLeftButtonPressed,
  kListItemSelected,
};

struct EventArgs {
  ControlRef source;
  int keyCode = 0;
};
using Handler = void (*)(const EventArgs& args);

using PictureSource = std::string_view (*)();

struct WindowRow {
  WindowId id;
  std::string_view name;  // the window widget's objectName
  std::string_view caption;
  int clientWidth;
  int clientHeight;
  Color background;
  bool minimizeButton;
};

// Place, order and state at load. parent 0 is the window itself; otherwise it
// is a group box's id and left/top are measured from the group box.
struct PlaceRow {
  std::int32_t id;
  std::string_view name;  // the form name, also the widget's objectName
  ControlKind kind;
  std::int32_t parent;
  int left, top, width, height;
  int z;  // 1 is topmost among siblings
  bool visible;
  bool tabStop;
};

// Text, font and colours.
struct LookRow {
  std::int32_t id;
  std::string_view text;
  Font font;
  Color textColor;
  Color background;
  HAlign hAlign;
  VAlign vAlign;
  bool clientEdge = false;  // sunken 3D edge
  bool wordWrap = false;    // wraps from the top
};

struct PictureRow {
  std::int32_t id;
  PictureSource picture;
};

struct ComboItemRow {
  std::int32_t combo;
  std::string_view text;
  std::int32_t value;
};

// A window takes only its created and will-be-destroyed events: a form with
// any other event row on the window itself is not loaded (a page raises no key
// or press on a window's own box).
struct EventRow {
  std::int32_t control;  // the window's own id for window events
  Event event;
  Handler handler;
};

struct Form {
  WindowRow window;
  std::span<const PlaceRow> places;
  std::span<const LookRow> looks;
  std::span<const PictureRow> pictures;
  std::span<const ComboItemRow> comboItems;
  std::span<const EventRow> events;
};

// Creates the window and its controls hidden, orders them by z, shows those
// visible at load, raises the created event, then shows the window centred on
// the primary screen. The modal form returns once the window has been closed,
// with every other window disabled meanwhile.
// Plain Escape (without Shift, Ctrl, Alt or Meta) raises the key-pressed event
// of the control that has the keyboard, key code 27, and then closes its
// window unless a handler has closed it already. A web page cannot be closed
// by the program, so in a browser the first window loaded stays open; its key
// event is raised all the same.
void LoadWindow(const Form& form);
void LoadWindowModal(const Form& form);

// Runs the event loop until no window of the program is left.
int RunMessageLoop();
