// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "controls.h"
#include "dom.h"
#include "fit.h"
#include "picture_boxes.h"
#include "property_checks.h"
#include "registry.h"

#include <emscripten/val.h>

#include <algorithm>

using emscripten::val;

namespace {

// What a page can place.
int Truncated(double value) {
  return TruncatedNumber(value, 16777215);
}

int ComboCount(const WebControl& combo) {
  // The count comes from the list's options as the page holds them, and it bounds both the
  // selection check and the item-index check.
  return combo.element["options"]["length"].as<int>();
}

bool TakesDisabled(ControlKind kind) {
  // These three are form elements with a real disabled property; any other control is marked with
  // aria-disabled instead (see the default case below).
  return kind == ControlKind::kButton || kind == ControlKind::kIntegerEdit ||
         kind == ControlKind::kCombo;
}

// A window keeps its designed size and stays where the page centres it.
double GetWindowNumber(const WebWindow& window, Property property) {
  // Width and height report the designed client size. Left and top read 0, since the page centres
  // the window itself.
  switch (property) {
    case Property::kWidth:
      return window.form.window.clientWidth;
    case Property::kHeight:
      return window.form.window.clientHeight;
    case Property::kVisible:
      return window.shown ? 1 : 0;
    case Property::kDisabled:
      // Disabled is read from whether the root is inert, not from the window's own disabled field
      // that SetNumber sets.
      return IsInert(window.root) ? 1 : 0;
    default:  // left and top
      return 0;
  }
}

// Each case stores the value on the control first, which GetNumber reads back, and then applies it
// to the element.
void SetControlNumber(WebControl& control, Property property, int number) {
  val& element = control.element;
  switch (property) {
    case Property::kLeft:
      control.left = number;
      return SetStyle(element, "left", Px(number));
    case Property::kTop:
      control.top = number;
      return SetStyle(element, "top", Px(number));
    case Property::kWidth:
      // A negative size is clamped, so -5 is stored and drawn as 0.
      control.width = std::max(0, number);
      return SetStyle(element, "width", Px(control.width));
    case Property::kHeight:
      control.height = std::max(0, number);
      return SetStyle(element, "height", Px(control.height));
    case Property::kVisible:
      control.visible = number != 0;
      return ApplyVisible(control);
    case Property::kSelection:
      // The index is checked against the live option count before the element is changed.
      CheckSelection(number, ComboCount(control));
      return element.set("selectedIndex", number);
    default:
      // This is the remaining case, disabled.
      control.disabled = number != 0;
      if (TakesDisabled(control.design->kind)) return element.set("disabled", control.disabled);
      return element.call<void>("toggleAttribute", std::string("aria-disabled"), control.disabled);
  }
}

// The window the program started with gives the page its title; a dialog
// shows its caption in its own caption bar. The page is told only of a new
// title: each one goes out to the browser.
void SetWindowCaption(WebWindow& window, std::string_view text) {
  window.caption = text;
  // Only the registry's first window names the page. A caption equal to the current title writes
  // nothing.
  if (Windows().All().front().get() == &window && Utf8Of(Document()["title"]) != text) {
    Document().set("title", Utf8(text));
  }
  // Readers name the window's landmark, or the dialog, by its caption.
  window.root.call<void>("setAttribute", std::string("aria-label"), Utf8(text));
  // For a dialog, the root's first child is the caption bar and its first child is the caption
  // span. A non-modal window has no caption bar.
  if (window.modal) window.root["firstChild"]["firstChild"].set("textContent", Utf8(text));
}

}  // namespace

double GetNumber(ControlRef ref, Property property) {
  // The ref and the property are both checked before anything is read or changed.
  const Target target = Windows().ResolveOrFail(ref);
  CheckNumberProperty(target.Design(), property);
  // A null control means the ref names the window itself.
  if (target.control == nullptr) return GetWindowNumber(*target.window, property);
  const WebControl& control = *target.control;
  switch (property) {
    case Property::kLeft:
      return control.left;
    case Property::kTop:
      return control.top;
    case Property::kWidth:
      return control.width;
    case Property::kHeight:
      return control.height;
    case Property::kVisible:
      return control.visible ? 1 : 0;
    case Property::kSelection:
      // This is read from the element, so it follows the user's choice; the DOM gives -1 when no
      // option is selected.
      return control.element["selectedIndex"].as<int>();
    default:
      return control.disabled ? 1 : 0;
  }
}

void SetNumber(ControlRef ref, Property property, double value) {
  const Target target = Windows().ResolveOrFail(ref);
  CheckNumberProperty(target.Design(), property);
  const int number = Truncated(value);
  if (target.control != nullptr) return SetControlNumber(*target.control, property, number);
  // The page places its windows itself.
  if (property != Property::kDisabled) return;
  target.window->disabled = number != 0;
  BlockInput(Inertness::kNow);
}

std::string GetText(ControlRef ref, Property property) {
  const Target target = Windows().ResolveOrFail(ref);
  CheckTextProperty(target.Design(), property, TextAccess::kRead);
  // The tag is handled before the control check, so windows and controls share this path.
  if (property == Property::kTag) return target.Tag();
  if (target.control == nullptr) return target.window->caption;
  const WebControl& control = *target.control;
  switch (control.design->kind) {
    case ControlKind::kIntegerEdit:
      // The answer box returns what is typed in it now, and a combo returns its selected option's
      // text. Both come from the page, not a stored caption.
      return Utf8Of(control.element["value"]);
    case ControlKind::kCombo: {
      const val option = control.element.call<val>("item", control.element["selectedIndex"]);
      return option.isNull() ? std::string() : Utf8Of(option["text"]);
    }
    default:  // labels, buttons and group boxes
      return control.caption;
  }
}

void SetText(ControlRef ref, Property property, std::string_view text) {
  const Target target = Windows().ResolveOrFail(ref);
  CheckTextProperty(target.Design(), property, TextAccess::kWrite);
  if (property == Property::kTag) {
    target.Tag() = text;
  } else if (target.control == nullptr) {
    SetWindowCaption(*target.window, text);
  } else {
    target.control->caption = text;
    ApplyCaption(*target.control);
  }
}

void SetPicture(ControlRef ref, std::string_view bytes) {
  const Target target = Windows().ResolveOrFail(ref);
  CheckPictureTarget(target.Design());
  CheckPictureBytes(bytes);
  // ShowPicture returns early when the resolved address is the one already shown.
  target.control->picture = bytes;
  ShowPicture(*target.control);
}

std::int32_t ComboItemValue(ControlRef ref, std::int32_t index) {
  const Target target = Windows().ResolveOrFail(ref);
  CheckComboTarget(target.Design());
  CheckItemIndex(index, ComboCount(*target.control));
  // The index counts only this combo's rows, in the form's order: index 1 returns the value of the
  // second row whose combo matches.
  int seen = 0;
  for (const ComboItemRow& item : target.window->form.comboItems) {
    if (item.combo != target.control->design->id) continue;
    if (seen++ == index) return item.value;
  }
  // This is reached only when the form holds fewer rows for this combo than its options.
  return 0;
}

void SetFocus(ControlRef ref) {
  const Target target = Windows().ResolveOrFail(ref);
  // A window ref focuses the root, which takes focus through its tabIndex of -1.
  Focus(target.control == nullptr ? target.window->root : target.control->element);
}

bool IsWindowLoaded(WindowId window) {
  // A window closed by its own created handler is no longer in the registry and reads as not
  // loaded.
  return Windows().Find(static_cast<std::int32_t>(window)) != nullptr;
}
