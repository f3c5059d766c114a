// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/fatal_error.h"
#include "support/shell_recorder.h"
#include "support/widgets.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <QObject>
#include <QTest>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

// A window of every control kind, its handlers recording what reaches them,
// and a second window for the modal and wrapping cases.

inline constexpr WindowId kWindow = static_cast<WindowId>(7);
inline constexpr WindowId kDialog = static_cast<WindowId>(8);
inline constexpr std::int32_t kW = 7;
inline constexpr std::int32_t kD = 8;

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
inline constexpr std::int32_t kNote = 21;

constexpr ControlRef R(std::int32_t id) {
  return {kW, id};
}
inline constexpr ControlRef kSelf{kW, kW};
inline constexpr ControlRef kDialogSelf{kD, kD};

// The two templates' picture: its left half is red, its right half blue.
std::string_view TestPicture();

extern const Form kForm;
// A white window with a five-line word-wrapped label.
extern const Form kDialogForm;

// What reached the handlers; fresh for every test.
struct Log {
  int created = 0;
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
  bool loadedAfterWait = true;
};
extern Log seen;

QWidget* Window();
template <typename T = QWidget>
T* Control(std::int32_t id) {
  return Widget<T>(R(id));
}

// Goes through the window system, which holds input back from windows that a
// modal window blocks.
void SystemClick(std::int32_t id, bool twice = false);

// Bottom first.
QList<QWidget*> Stacking(QWidget* parent);

// Every test starts from the window just loaded and active, with fresh records
// and the real wait, and ends with no window of its own left.
class TestFormCase : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
};

Q_DECLARE_METATYPE(ControlRef)
Q_DECLARE_METATYPE(Property)
Q_DECLARE_METATYPE(RuntimeErrorCode)
