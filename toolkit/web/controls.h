// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The element of each kind of control, made from the form's rows.

// A control's element as markup, without its designed place and look, which
// ControlOf sets; `windowId` and `id` name it for the page's event listeners,
// `designedTabIndex` is its place in the Tab order when it has one (0: none).
// A group box's children go between `open` and `close`.
struct ControlMarkup {
  std::string open;
  std::string close;
};
ControlMarkup MarkupOf(const Form& form, const PlaceRow& place, std::int32_t windowId,
                       std::int32_t id);

// The control made from its markup's element: its designed place and look,
// shown or hidden, showing its designed picture.
WebControl ControlOf(const Form& form, const PlaceRow& place, std::int32_t id,
                     emscripten::val element, bool visible);

// A hidden copy of the control `place` describes, just before `original` in
// the page.
WebControl CreateCopy(const Form& form, const PlaceRow& place, std::int32_t windowId,
                      std::int32_t id, const emscripten::val& original);

// Writes the control's visibility and caption to its element.
void ApplyVisible(WebControl& control);
void ApplyCaption(WebControl& control);

// The element that holds a label's text.
emscripten::val TextHolder(const WebControl& control);

// A caption as the page shows it: line breaks as "\n".
std::string DisplayText(std::string_view caption);
