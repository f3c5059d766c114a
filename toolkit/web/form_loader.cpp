// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "binding_errors.h"
#include "controls.h"
#include "dom.h"
#include "events.h"
#include "fit.h"
#include "form_rows.h"
#include "number_pad.h"
#include "registry.h"
#include "tab_order.h"
#include "toolkit/toolkit.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using emscripten::val;

namespace {

void CreateWindowElements(WebWindow& window, bool modal) {
  const WindowRow& row = window.form.window;
  window.root = CreateElement("div");
  window.root.set("className", std::string("tv-window"));
  window.root["dataset"].set("w", std::to_string(window.id));
  window.root["dataset"].set("name", Utf8(row.name));
  // Focusable by the program alone, as a window it brings to the front.
  window.root.set("tabIndex", -1);
  window.client = CreateElement("div");
  window.client.set("className", std::string("tv-client"));
  SetStyle(window.client, "width", Px(row.clientWidth));
  SetStyle(window.client, "height", Px(row.clientHeight));
  SetStyle(window.client, "background-color", CssColor(row.background, "Canvas"));
  window.root.call<void>("appendChild", window.client);
  if (modal) {
    // A dialog over the others, with a caption bar whose close button stands in
    // for Escape where there is no keyboard.
    window.root["dataset"].set("modal", std::string("1"));
    window.root.call<void>("setAttribute", std::string("role"), std::string("dialog"));
    window.root.call<void>("setAttribute", std::string("aria-modal"), std::string("true"));
    // Its text, what readers see of the client area, describes it: readers say
    // it with the dialog as the focus enters.
    const std::string clientId = "tv-client-" + std::to_string(window.id);
    window.client.set("id", clientId);
    window.root.call<void>("setAttribute", std::string("aria-describedby"), clientId);
    val title = CreateElement("div");
    title.set("className", std::string("tv-title"));
    val caption = CreateElement("span");
    title.call<void>("appendChild", caption);
    val close = CreateElement("button");
    close.set("type", std::string("button"));
    close.set("className", std::string("tv-close"));
    close.set("textContent", std::string("\u2715"));
    close.call<void>("setAttribute", std::string("aria-label"), std::string("关闭"));
    close["dataset"].set("close", std::to_string(window.id));
    title.call<void>("appendChild", close);
    window.root.call<void>("insertBefore", title, window.client);
  } else {
    // A reader finds each window as a landmark: the program's first as the page's main part.
    window.root.call<void>("setAttribute", std::string("role"),
                           std::string(Windows().All().size() == 1 ? "main" : "region"));
  }
  window.modal = modal;
  Stage().call<void>("appendChild", window.root);
}

struct WindowMarkup {
  std::string text;
  std::vector<const PlaceRow*> pageOrder;  // the controls as the page lists them
};

// The page lists the controls as a reader walks the screen (tab_order.h), and Tab takes them
// in that order, as on the desktop: the form's own order is its stacking order.
void AddMarkup(const Form& form, std::int32_t windowId, std::int32_t parent, WindowMarkup& markup) {
  std::vector<const PlaceRow*> children;
  std::vector<TabStopBox> boxes;
  for (const PlaceRow& place : form.places) {
    if (place.parent != parent) continue;
    children.push_back(&place);
    boxes.push_back({place.left, place.top, place.width, place.height});
  }
  for (const std::size_t i : ScreenReadingOrder(boxes)) {
    const PlaceRow& place = *children[i];
    const ControlMarkup control = MarkupOf(form, place, windowId, place.id);
    markup.text += control.open;
    markup.pageOrder.push_back(&place);
    AddMarkup(form, windowId, place.id, markup);
    markup.text += control.close;
  }
}

// The whole window in one piece of markup, shown as designed: each call from
// the program into the page costs, and a first visit waits for the window.
void CreateControls(WebWindow& window) {
  WindowMarkup markup;
  AddMarkup(window.form, window.id, 0, markup);
  window.client.call<void>("insertAdjacentHTML", std::string("beforeend"), markup.text);
  const val elements = window.client.call<val>("querySelectorAll", std::string("[data-c]"));
  std::map<const PlaceRow*, val> elementOf;
  for (std::size_t i = 0; i < markup.pageOrder.size(); ++i) {
    elementOf.emplace(markup.pageOrder[i], elements[static_cast<int>(i)]);
  }
  for (const PlaceRow& place : window.form.places) {
    window.controls.push_back(
        ControlOf(window.form, place, place.id, elementOf.at(&place), place.visible));
  }
}

// The window gets the keyboard unless one of its controls has it already. A
// dialog gives it to its close button: readers say a dialog, its name and its
// text as the focus enters it, where the dialog focused itself is read as a
// block of text with a click to it.
void TakeKeyboard(const WebWindow& window) {
  if (window.root.call<bool>("contains", FocusTarget())) return;
  const val close = window.root.call<val>("querySelector", std::string(".tv-close"));
  Focus(close.isNull() ? window.root : close);
}

// Creates the window and raises its created event; null when the handler
// closed it again.
WebWindow* Load(const Form& form, bool modal) {
  CheckFormOrFail(form, !Windows().Any());
  ListenToPage();
  WebWindow& window = Windows().Add(form);
  window.caption = form.window.caption;
  CreateWindowElements(window, modal);
  CreateControls(window);
  if (!modal) AddNumberPad(window);
  SetText({window.id, window.id}, Property::kCaption, window.caption);
  WindowsChanged();

  const std::int32_t id = window.id;
  RaiseEvent(window, id, Event::kCreated);
  WebWindow* loaded = Windows().Find(id);
  if (loaded != nullptr) loaded->shown = true;
  return loaded;
}

// A window loaded already comes to the front and gets the keyboard, with
// nothing raised again and nothing waited for.
bool RaiseIfLoaded(const Form& form) {
  WebWindow* window = Windows().Find(static_cast<std::int32_t>(form.window.id));
  if (window == nullptr) return false;
  Stage().call<void>("appendChild", window->root);
  TakeKeyboard(*window);
  return true;
}

}  // namespace

void LoadWindow(const Form& form) {
  if (RaiseIfLoaded(form)) return;
  Load(form, false);
}

void LoadWindowModal(const Form& form) {
  if (RaiseIfLoaded(form)) return;
  const std::int32_t id = static_cast<std::int32_t>(form.window.id);
  const val previousFocus = FocusTarget();
  WebWindow* window = Load(form, true);
  if (window == nullptr) return;
  // The dialog takes the keyboard, so that Escape reaches it.
  TakeKeyboard(*window);
  PumpUntil([id] { return Windows().Find(id) == nullptr; });
  if (!previousFocus.isNull() && previousFocus["isConnected"].as<bool>()) Focus(previousFocus);
}
