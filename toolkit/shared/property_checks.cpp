// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "property_checks.h"

#include "binding_errors.h"
#include "form_rows.h"
#include "picture_check.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsKind(const PlaceRow* design, ControlKind kind) {
  return design != nullptr && design->kind == kind;
}

}  // namespace

// A null design is the window itself. It takes the position, size, visible and disabled numbers,
// but a selection only a combo does.
void CheckNumberProperty(const PlaceRow* design, Property property) {
  switch (property) {
    case Property::kLeft:
    case Property::kTop:
    case Property::kWidth:
    case Property::kHeight:
    case Property::kVisible:
    case Property::kDisabled:
      return;
    case Property::kSelection:
      if (IsKind(design, ControlKind::kCombo)) return;
      break;
    case Property::kTag:
    case Property::kCaption:
    case Property::kPicture:
      break;
  }
  // Reached by every case that breaks, and as a type mismatch.
  Fail(kTypeMismatch);
}

void CheckTextProperty(const PlaceRow* design, Property property, TextAccess access) {
  // The tag is text on any target, the window included.
  if (property == Property::kTag) return;
  if (property != Property::kCaption) Fail(kTypeMismatch);
  // The window itself takes its caption as text.
  if (design == nullptr) return;
  switch (design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
    case ControlKind::kButton:
    case ControlKind::kIntegerEdit:
    case ControlKind::kGroupBox:
      return;
    case ControlKind::kCombo:  // a drop-down list's text is its selected item
      // Only reading is allowed, so writing a combo's caption fails.
      if (access == TextAccess::kRead) return;
      break;
    case ControlKind::kPictureBox:
      break;
  }
  Fail(kTypeMismatch);
}

void CheckPictureTarget(const PlaceRow* design) {
  if (!IsKind(design, ControlKind::kPictureBox)) Fail(kTypeMismatch);
}

// Empty bytes skip the structure check. Any other bytes must pass IsPictureFile.
void CheckPictureBytes(std::string_view bytes) {
  if (!bytes.empty() && !IsPictureFile(bytes)) Fail(kBadPicture);
}

void CheckSelection(int selection, int itemCount) {
  // -1 stands for no selection. With 3 items, -1..2 pass and 3 fails; with none, only -1 passes.
  if (selection < -1 || selection >= itemCount) Fail(kBadPropertyValue);
}

void CheckComboTarget(const PlaceRow* design) {
  if (!IsKind(design, ControlKind::kCombo)) Fail(kTypeMismatch);
}

// Below and above raise different errors, and below is tested first.
void CheckItemIndex(int index, int itemCount) {
  if (index < 0) Fail(kItemIndexBelow);
  if (index >= itemCount) Fail(kItemIndexAbove);
}

// NaN gives 0. Otherwise the value is clamped to ±limit and truncated toward zero: 2.7 gives 2,
// -2.7 gives -2.
int TruncatedNumber(double value, double limit) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::trunc(std::clamp(value, -limit, limit)));
}

// Only the two label kinds and picture boxes pass; the window itself and other controls fail.
void CheckReaderHiddenTarget(const PlaceRow* design) {
  if (design == nullptr) Fail(kTypeMismatch);
  switch (design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
    case ControlKind::kPictureBox:
      return;
    default:
      Fail(kTypeMismatch);
  }
}

// Only the window itself fails; any control may be measured.
void CheckTextMeasureTarget(const PlaceRow* design) {
  if (design == nullptr) Fail(kTypeMismatch);
}

bool MeasuresCaptionSpan(const Form& form, const PlaceRow& design, std::size_t from, std::size_t to,
                         std::size_t captionSize) {
  if (design.kind != ControlKind::kLabel && design.kind != ControlKind::kTransparentLabel) {
    return false;
  }
  const LookRow* look = FindLook(form, design.id);
  // A caption span is measured only for a word-wrapped label with a look row. An empty span, where
  // from == to, gives nothing.
  return look != nullptr && look->wordWrap && from < to && to <= captionSize;
}

// For example, 0 gives 1 and 500 gives 400.
int FontStretchPercent(int percent) {
  constexpr int kWidest = 400;
  return std::clamp(percent, 1, kWidest);
}
