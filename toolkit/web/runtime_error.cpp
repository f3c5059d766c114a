// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fatal_box.h"

#include "dom.h"
#include "fit.h"
#include "registry.h"

#include <emscripten/val.h>

#include <cstdio>
#include <string>

using emscripten::val;

// The "错误" box, alone on the page: the program has ended.
void ShowFatalBox(const std::string& text) {
  // The message is written to standard error before the page is touched.
  std::fprintf(stderr, "%s\n", text.c_str());
  while (Windows().Any()) RemoveWindow(*Windows().All().back());
  val box = CreateElement("div");
  box.call<void>("setAttribute", std::string("role"), std::string("alertdialog"));
  box.call<void>("setAttribute", std::string("aria-label"), std::string("错误"));
  box.set("className", std::string("tv-error"));
  SetStyle(box, "white-space", "pre-wrap");
  SetStyle(box, "font", "16px/1.4 \"Tavrin UI\", sans-serif");
  SetStyle(box, "margin", "2em auto");
  SetStyle(box, "max-width", "24em");
  SetStyle(box, "padding", "1em");
  SetStyle(box, "border", "1px solid #888");
  val title = CreateElement("h1");
  SetStyle(title, "font-size", "16px");
  title.set("textContent", std::string("错误"));
  val message = CreateElement("p");
  message.set("textContent", Utf8(text));
  box.call<void>("appendChild", title);
  box.call<void>("appendChild", message);
  // The box is attached only after its title and message are in place, so it enters the page
  // whole.
  Stage().call<void>("appendChild", box);
}
