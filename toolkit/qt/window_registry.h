// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control_registry.h"

#include <QWidget>

class FormWindow;
class QEventLoop;

// The loaded windows of the program and their controls' widgets.

struct ControlEntry : ControlRecord {
  QWidget* widget = nullptr;
};

struct LoadedWindow : WindowRecord<ControlEntry> {
  FormWindow* widget = nullptr;
  QEventLoop* modalLoop = nullptr;  // set while LoadWindowModal waits for it
};

using Registry = WindowRegistry<LoadedWindow>;
using Target = Registry::Target;

Registry& LoadedWindows();

ControlEntry* FindControl(LoadedWindow& window, const QObject* widget);
