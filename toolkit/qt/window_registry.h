// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FormWindow;
class QEventLoop;

// The loaded windows of the program and their controls, in the order the tag
// lookup walks them: a plain table.

struct ControlEntry {
  std::int32_t id;
  const PlaceRow* design;  // a copy shares the row of the control it was made from
  QWidget* widget;
  std::string tag;
};

struct LoadedWindow {
  Form form;
  std::int32_t id = 0;
  FormWindow* widget = nullptr;
  std::vector<ControlEntry> controls;
  std::string tag;
  QEventLoop* modalLoop = nullptr;  // set while LoadWindowModal waits for it
  bool closing = false;
};

LoadedWindow* FindLoadedWindow(std::int32_t id);
LoadedWindow& AddLoadedWindow(std::unique_ptr<LoadedWindow> window);
// Forgets the window; its widget is the caller's to dispose of.
void RemoveLoadedWindow(const LoadedWindow& window);
bool AnyWindowLoaded();
// Oldest first.
const std::vector<std::unique_ptr<LoadedWindow>>& LoadedWindows();

ControlEntry* FindControl(LoadedWindow& window, std::int32_t id);
ControlEntry* FindControl(LoadedWindow& window, const QObject* widget);

// A control, or the window itself when `control` is null.
struct Target {
  LoadedWindow* window;
  ControlEntry* control;
};
// A window that is not loaded, or a control it does not hold, is fatal.
Target ResolveOrFail(ControlRef ref);
LoadedWindow& LoadedWindowOrFail(std::int32_t id);

std::int32_t NextCopyId();
