// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "controls.h"
#include "dom.h"
#include "events.h"
#include "fit.h"
#include "form_rows.h"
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
  window.client = CreateElement("div");
  window.client.set("className", std::string("tv-client"));
  SetStyle(window.client, "width", Px(row.clientWidth));
  SetStyle(window.client, "height", Px(row.clientHeight));
  SetStyle(window.client, "background-color", CssColor(row.background, "Canvas"));
  window.live = CreateElement("div");
  window.live.set("className", std::string("tv-live"));
  window.live.call<void>("setAttribute", std::string("aria-live"), std::string("assertive"));
  window.root.call<void>("appendChild", window.client);
  window.root.call<void>("appendChild", window.live);
  if (modal) {
    // A dialog over the others, with a caption bar whose close button stands in
    // for Escape where there is no keyboard.
    window.root["dataset"].set("modal", std::string("1"));
    window.root.call<void>("setAttribute", std::string("role"), std::string("dialog"));
    window.root.call<void>("setAttribute", std::string("aria-modal"), std::string("true"));
    window.root.set("tabIndex", -1);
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
  }
  window.modal = modal;
  Stage().call<void>("appendChild", window.root);
}

// Tab follows the screen (tab_order.h), as on the desktop: the page's own order
// would be the form's.
std::map<const PlaceRow*, int> TabIndexes(const Form& form) {
  std::vector<const PlaceRow*> stops;
  std::vector<TabStopBox> boxes;
  for (const PlaceRow& place : form.places) {
    if (!place.tabStop) continue;
    int left = place.left;
    int top = place.top;
    for (std::int32_t parent = place.parent; parent != 0;) {
      const PlaceRow* outer = FindPlace(form, parent);
      left += outer->left;
      top += outer->top;
      parent = outer->parent;
    }
    stops.push_back(&place);
    boxes.push_back({left, top, place.width, place.height});
  }
  std::map<const PlaceRow*, int> indexes;
  const std::vector<std::size_t> order = ScreenTabOrder(boxes);
  for (std::size_t i = 0; i < order.size(); ++i) {
    indexes[stops[order[i]]] = static_cast<int>(i + 1);
  }
  return indexes;
}

struct WindowMarkup {
  std::string text;
  std::vector<const PlaceRow*> pageOrder;  // the controls as the page lists them
};

void AddMarkup(const Form& form, std::int32_t windowId, std::int32_t parent,
               const std::map<const PlaceRow*, int>& tabIndexes, WindowMarkup& markup) {
  for (const PlaceRow& place : form.places) {
    if (place.parent != parent) continue;
    const auto tabIndex = tabIndexes.find(&place);
    const ControlMarkup control =
        MarkupOf(form, place, windowId, place.id,
                 {place.visible, tabIndex == tabIndexes.end() ? 0 : tabIndex->second});
    markup.text += control.open;
    markup.pageOrder.push_back(&place);
    AddMarkup(form, windowId, place.id, tabIndexes, markup);
    markup.text += control.close;
  }
}

// The whole window in one piece of markup, shown as designed: each call from
// the program into the page costs, and a first visit waits for the window.
void CreateControls(WebWindow& window) {
  WindowMarkup markup;
  AddMarkup(window.form, window.id, 0, TabIndexes(window.form), markup);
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

// Creates the window and raises its created event; null when the handler
// closed it again.
WebWindow* Load(const Form& form, bool modal) {
  if (const std::string fault = FormFault(form); !fault.empty()) {
    std::fprintf(stderr, "form %d cannot be loaded: %s\n", static_cast<int>(form.window.id),
                 fault.c_str());
    if (!AnyWindowLoaded()) RuntimeError(RuntimeErrorCode::kStartupWindow, "载入启动窗口失败");
    RuntimeError(RuntimeErrorCode::kNone, "载入窗口失败");
  }
  ListenToPage();
  auto owned = std::make_unique<WebWindow>();
  owned->form = form;
  owned->id = static_cast<std::int32_t>(form.window.id);
  owned->caption = form.window.caption;
  WebWindow& window = AddWindow(std::move(owned));
  CreateWindowElements(window, modal);
  CreateControls(window);
  SetText({window.id, window.id}, Property::kCaption, window.caption);
  WindowsChanged();

  const std::int32_t id = window.id;
  RaiseEvent(window, id, Event::kCreated);
  return FindWindow(id);
}

}  // namespace

void LoadWindow(const Form& form) {
  if (FindWindow(static_cast<std::int32_t>(form.window.id)) != nullptr) return;
  Load(form, false);
}

void LoadWindowModal(const Form& form) {
  const std::int32_t id = static_cast<std::int32_t>(form.window.id);
  if (FindWindow(id) != nullptr) return;
  const val previousFocus = Document()["activeElement"];
  WebWindow* window = Load(form, true);
  if (window == nullptr) return;
  // The dialog takes the keyboard, so that Escape reaches it.
  if (!window->root.call<bool>("contains", Document()["activeElement"])) {
    window->root.call<void>("focus");
  }
  PumpUntil([id] { return FindWindow(id) == nullptr; });
  if (!previousFocus.isNull() && previousFocus["isConnected"].as<bool>()) {
    previousFocus.call<void>("focus");
  }
}
