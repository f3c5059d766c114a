// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_rows.h"

#include <set>

// Each lookup returns the first matching row, as a pointer into the form's own vector. It gives
// null when no row matches.
const PlaceRow* FindPlace(const Form& form, std::int32_t id) {
  for (const PlaceRow& row : form.places) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const LookRow* FindLook(const Form& form, std::int32_t id) {
  for (const LookRow& row : form.looks) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const PictureRow* FindPicture(const Form& form, std::int32_t id) {
  for (const PictureRow& row : form.pictures) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Duplicate rows for one control and event are not refused by FormFault, and the first one wins
// here.
Handler FindHandler(const Form& form, std::int32_t control, Event event) {
  for (const EventRow& row : form.events) {
    if (row.control == control && row.event == event) return row.handler;
  }
  return nullptr;
}

namespace {

// This goes through FindPlace, so an id with no place row is of no kind.
bool IsKind(const Form& form, std::int32_t id, ControlKind kind) {
  const PlaceRow* place = FindPlace(form, id);
  return place != nullptr && place->kind == kind;
}

}  // namespace

std::string FormFault(const Form& form) {
  const std::int32_t windowId = static_cast<std::int32_t>(form.window.id);
  // The window id must be positive, and every control id must differ from it.
  if (windowId <= 0) return "window id " + std::to_string(windowId);
  if (form.window.clientWidth <= 0 || form.window.clientHeight <= 0) return "window size";
  std::set<std::int32_t> placed;
  for (const PlaceRow& row : form.places) {
    const std::string which = "control " + std::to_string(row.id);
    // Ids from kFirstCopyId up are left for copies, whose fresh ids NextCopyId hands out from
    // there, so they never clash.
    if (row.id <= 0 || row.id == windowId || row.id >= kFirstCopyId) return which + ": bad id";
    // A parent listed earlier keeps the nesting free of cycles.
    if (row.parent != 0 &&
        (!placed.contains(row.parent) || !IsKind(form, row.parent, ControlKind::kGroupBox))) {
      return which + ": parent is no group box listed before it";
    }
    // The insert comes after the parent check, so a row naming itself as its parent fails there.
    // For example, id 5 with parent 5 is not yet placed.
    if (!placed.insert(row.id).second) return which + ": listed twice";
  }
  std::set<std::int32_t> looked;
  for (const LookRow& row : form.looks) {
    // Each look must belong to a placed control, and there may be at most one per control.
    if (!placed.contains(row.id) || !looked.insert(row.id).second) {
      return "look of control " + std::to_string(row.id);
    }
  }
  std::set<std::int32_t> pictured;
  for (const PictureRow& row : form.pictures) {
    // Pictures go only to picture boxes, must be non-null, and are allowed one per control.
    if (!IsKind(form, row.id, ControlKind::kPictureBox) || row.picture == nullptr ||
        !pictured.insert(row.id).second) {
      return "picture of control " + std::to_string(row.id);
    }
  }
  for (const ComboItemRow& row : form.comboItems) {
    // A combo may have any number of items, so duplicates are not checked.
    if (!IsKind(form, row.combo, ControlKind::kCombo)) {
      return "item of combo " + std::to_string(row.combo);
    }
  }
  for (const EventRow& row : form.events) {
    // An event targets the window or a placed control and needs a handler. The window takes only
    // created and will-be-destroyed.
    if ((row.control != windowId && !placed.contains(row.control)) || row.handler == nullptr) {
      return "event of control " + std::to_string(row.control);
    }
    if (row.control == windowId && row.event != Event::kCreated &&
        row.event != Event::kWillBeDestroyed) {
      return "event of the window other than created or will-be-destroyed";
    }
  }
  // An empty text is what CheckFormOrFail takes as loadable.
  return {};
}
