// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The element of each kind of control, made from the form's rows.

// Creates a control with its designed place, look and picture, hidden, inside
// `parent`; `windowId` and `id` name it for the page's event listeners.
WebControl CreateControl(const Form& form, const PlaceRow& place, std::int32_t windowId,
                         std::int32_t id, const emscripten::val& parent);

// Where a group box's children go.
emscripten::val ChildArea(const WebControl& groupBox);

// Writes the control's visibility and caption to its element.
void ApplyVisible(WebControl& control);
void ApplyCaption(WebControl& control);

// The element that holds a label's text.
emscripten::val TextHolder(const WebControl& control);

// A caption as the page shows it: line breaks as "\n".
std::string DisplayText(std::string_view caption);
