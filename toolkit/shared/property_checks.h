// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"
#include "toolkit/form.h"

#include <cstddef>
#include <string_view>

// The arguments every binding takes or refuses alike, checked before it touches
// its platform. `design` is the control's designed row, null for the window
// itself; a refused property is a type mismatch.

// Left, top, width, height, visible and disabled of windows and controls, and
// a combo box's selection.
void CheckNumberProperty(const PlaceRow* design, Property property);

enum class TextAccess : bool { kRead, kWrite };
// The tag of anything; the caption of a window, a label, a button, a group
// box, an edit box (its text) and, read only, a combo box (its selected item).
void CheckTextProperty(const PlaceRow* design, Property property, TextAccess access);

// A picture box, and bytes that hold a picture or none (the empty string).
void CheckPictureTarget(const PlaceRow* design);
void CheckPictureBytes(std::string_view bytes);

// A combo box's selection: -1 (none) up to its last item.
void CheckSelection(int selection, int itemCount);
// An item of a combo box by index.
void CheckComboTarget(const PlaceRow* design);
void CheckItemIndex(int index, int itemCount);

// A number written to a property, toward zero and within ±`limit`.
int TruncatedNumber(double value, double limit);

// What may be kept from screen readers: labels and picture boxes.
void CheckReaderHiddenTarget(const PlaceRow* design);

// Text is measured, and its font stretched, in controls, not in a window.
void CheckTextMeasureTarget(const PlaceRow* design);
// Whether a caption span is measured at all: caption bytes [from, to), not
// empty and within the caption, of a word-wrapped label of the form.
bool MeasuresCaptionSpan(const Form& form, const PlaceRow& design, std::size_t from, std::size_t to,
                         std::size_t captionSize);
// The font stretch a control takes, in percent of its designed width.
int FontStretchPercent(int percent);
