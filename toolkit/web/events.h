// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

#include <functional>

// The page's listeners only queue what happened; the program takes the queue
// on its one stack, which sleeps (ASYNCIFY) while the queue is empty.

// Installs the page's listeners once.
void ListenToPage();

// Handles every queued event, nested handlers included.
void PumpPending();
// Handles events until `done` holds.
void PumpUntil(const std::function<bool()>& done);

// Runs the window's or a control's handler for `event`, if the form binds one.
void RaiseEvent(WebWindow& window, std::int32_t control, Event event, int keyCode = 0);

// Closes a window as its close button would: the will-be-destroyed event, then
// the window leaves the page.
void CloseWindow(std::int32_t windowId);
