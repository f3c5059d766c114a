// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control_registry.h"

#include <emscripten/val.h>

#include <string>

// The loaded windows of the page and their controls' elements.

struct WebControl : ControlRecord {
  emscripten::val element = emscripten::val::undefined();
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
  bool disabled = false;
  std::string caption;  // labels, buttons, group boxes
  std::string picture;  // picture boxes: the bytes shown, empty for none
  emscripten::val shownAddress = emscripten::val::undefined();  // what the image draws from
  double stretch = 1;  // the factor on its text's width, where it is condensed
  emscripten::val notice = emscripten::val::undefined();  // what readers are told over it
  bool named = false;                                     // it was given an accessible name
  bool readerHidden = false;                              // kept from readers by the program
};

struct WebWindow : WindowRecord<WebControl> {
  emscripten::val root = emscripten::val::undefined();    // the window's box
  emscripten::val client = emscripten::val::undefined();  // where its controls are placed
  std::string caption;
  bool modal = false;
  bool disabled = false;  // by the program; a modal window over it blocks it besides
  // Its created event is over; the page draws nothing before the program
  // gives the browser back its turn.
  bool shown = false;
};

using Registry = WindowRegistry<WebWindow>;
using Target = Registry::Target;

Registry& Windows();

// Removes the window's box from the page and forgets it.
void RemoveWindow(WebWindow& window);
