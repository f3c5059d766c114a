// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"
#include "toolkit/form.h"

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The loaded windows of the page and their controls, in the order the tag
// lookup walks them.

struct WebControl {
  std::int32_t id;
  const PlaceRow* design;  // a copy shares the row of the control it was made from
  emscripten::val element;
  std::string tag;
  int left, top, width, height;
  bool visible = false;
  bool disabled = false;
  std::string caption;  // labels, buttons, group boxes
  std::string picture;  // picture boxes: the bytes shown, empty for none
  emscripten::val shownAddress = emscripten::val::undefined();  // what the image draws from
};

struct WebWindow {
  Form form;
  std::int32_t id = 0;
  emscripten::val root = emscripten::val::undefined();    // the window's box
  emscripten::val client = emscripten::val::undefined();  // where its controls are placed
  emscripten::val live = emscripten::val::undefined();    // what screen readers announce
  std::vector<WebControl> controls;
  std::string caption;
  std::string tag;
  bool modal = false;
};

WebWindow* FindWindow(std::int32_t id);
WebWindow& AddWindow(std::unique_ptr<WebWindow> window);
// Removes the window's box from the page and forgets it.
void RemoveWindow(std::int32_t id);
bool AnyWindowLoaded();
const std::vector<std::unique_ptr<WebWindow>>& Windows();

WebControl* FindControl(WebWindow& window, std::int32_t id);

// A control, or the window itself when `control` is null.
struct Target {
  WebWindow* window;
  WebControl* control;
};
// A window that is not loaded, or a control it does not hold, is fatal.
Target ResolveOrFail(ControlRef ref);
WebWindow& WindowOrFail(std::int32_t id);
WebControl& ControlOrFail(ControlRef ref);

std::int32_t NextCopyId();
