// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "accessibility.h"
#include "dom.h"
#include "property_checks.h"
#include "registry.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// A description given to the control that has the focus waits in the control's
// data until the focus leaves it: readers say a focused control's new
// description at once, which the desktop's do not. A box keyed from the number
// pad is the exception (KeyedFromPad).
// clang-format off
EM_JS(void, ApplyPendingDescriptionsOnLeaving, (), {
  document.addEventListener("focusout", function(e) {
    var element = e.target;
    if (!element.dataset || element.dataset.pendingDescription === undefined) return;
    var holder = document.getElementById(element.dataset.descriptionId);
    var text = element.dataset.pendingDescription;
    delete element.dataset.pendingDescription;
    if (holder) holder.textContent = text;
    if (text) element.setAttribute("aria-describedby", element.dataset.descriptionId);
    else element.removeAttribute("aria-describedby");
  }, true);
});
// A description that has just changed, for the focus (dom.h) until the turn is over.
EM_JS(void, MarkNewDescriptionOf, (emscripten::EM_VAL handle), {
  var element = Emval.toValue(handle);
  element.dataset.newDescription = "";
  setTimeout(function() { delete element.dataset.newDescription; }, 0);
});
// clang-format on

void MarkNewDescription(const val& element) {
  MarkNewDescriptionOf(element.as_handle());
}

std::string DescriptionId(ControlRef ref) {
  return "tv-description-" + std::to_string(ref.window) + "-" + std::to_string(ref.control);
}

val ElementOf(ControlRef ref) {
  const Target target = Windows().ResolveOrFail(ref);
  return target.control != nullptr ? target.control->element : target.window->root;
}

void SetOrRemove(const val& element, const char* attribute, std::string_view value) {
  if (value.empty()) {
    element.call<void>("removeAttribute", std::string(attribute));
  } else {
    element.call<void>("setAttribute", std::string(attribute), Utf8(value));
  }
}

bool IsLabel(const WebControl& control) {
  return control.design->kind == ControlKind::kLabel ||
         control.design->kind == ControlKind::kTransparentLabel;
}

// A picture says nothing until it is named: no name is no picture to a reader.
void ApplyReaderHidden(const WebControl& control) {
  const bool unnamedPicture = control.design->kind == ControlKind::kPictureBox && !control.named;
  SetOrRemove(control.element, "aria-hidden", control.readerHidden || unnamedPicture ? "true" : "");
}

// A label's given name is read in place of its text, from an element of its own
// that nothing shows: a name on the label's box would be no name to a reader.
void NameLabel(const WebControl& control, std::string_view name) {
  const val shown = control.element["firstChild"];
  val spoken = control.element.call<val>("querySelector", std::string(".tv-reader"));
  if (name.empty()) {
    if (!spoken.isNull()) spoken.call<void>("remove");
    shown.call<void>("removeAttribute", std::string("aria-hidden"));
    return;
  }
  if (spoken.isNull()) {
    spoken = CreateElement("span");
    spoken.set("className", std::string("tv-reader"));
    control.element.call<void>("appendChild", spoken);
  }
  spoken.set("textContent", Utf8(name));
  shown.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
}

bool HasFocus(const val& element) {
  return Document()["activeElement"].strictlyEquals(element);
}

// A box keyed from the number pad keeps the focus, but a reader's own cursor
// stays on the pad's keys (events.cpp), and the focus may never leave the box:
// no reader says its new description at once, and a reader who comes back to
// it must hear the question that is on screen.
bool KeyedFromPad(const val& element) {
  return element["dataset"]["padKeyed"].isString();
}

}  // namespace

void SetAccessibleName(ControlRef ref, std::string_view name) {
  const Target target = Windows().ResolveOrFail(ref);
  if (target.control == nullptr) {
    SetOrRemove(target.window->root, "aria-label", name);
    return;
  }
  WebControl& control = *target.control;
  control.named = !name.empty();
  if (IsLabel(control)) {
    NameLabel(control, name);
    return;
  }
  SetOrRemove(control.element, "aria-label", name);
  ApplyReaderHidden(control);
}

// The description lives in a hidden element that the control points to, which
// every screen reader reads.
void SetAccessibleDescription(ControlRef ref, std::string_view description) {
  static const bool listening = [] {
    ApplyPendingDescriptionsOnLeaving();
    return true;
  }();
  (void)listening;
  const Target target = Windows().ResolveOrFail(ref);
  const val element = ElementOf(ref);
  const std::string id = DescriptionId(ref);
  val holder = Document().call<val>("getElementById", id);
  if (holder.isNull()) {
    holder = CreateElement("span");
    holder.set("id", id);
    holder.set("hidden", true);
    target.window->root.call<void>("appendChild", holder);
  }
  element["dataset"].set("descriptionId", id);
  if (target.window->shown && HasFocus(element) && !KeyedFromPad(element)) {
    element["dataset"].set("pendingDescription", Utf8(description));
    return;
  }
  element["dataset"].delete_("pendingDescription");
  MarkNewDescription(element);
  holder.set("textContent", Utf8(description));
  SetOrRemove(element, "aria-describedby", description.empty() ? "" : std::string_view(id));
}

// Each announcement is an alert of its own, which readers speak as it enters the
// page: a live region's text that is the same as its last is not said again. A
// control has one at a time, so that withdrawing one control's leaves the others'.
void Announce(ControlRef ref, std::string_view text) {
  const Target target = Windows().ControlOrFail(ref);
  WebControl& control = *target.control;
  if (!control.notice.isUndefined()) {
    control.notice.call<void>("remove");
    control.notice = val::undefined();
  }
  if (text.empty()) return;
  control.notice = CreateElement("div");
  control.notice.set("className", std::string("tv-live"));
  control.notice.call<void>("setAttribute", std::string("role"), std::string("alert"));
  control.notice["dataset"].set("noticeFor", std::to_string(control.id));
  control.notice.set("textContent", Utf8(text));
  target.window->root.call<void>("appendChild", control.notice);
}

void SetHiddenFromReaders(ControlRef ref, bool hidden) {
  const Target target = Windows().ResolveOrFail(ref);
  CheckReaderHiddenTarget(target.Design());
  target.control->readerHidden = hidden;
  ApplyReaderHidden(*target.control);
}

void RemoveReaderNotes(const WebControl& control, std::int32_t windowId) {
  if (!control.notice.isUndefined()) control.notice.call<void>("remove");
  const val description =
      Document().call<val>("getElementById", DescriptionId({windowId, control.id}));
  if (!description.isNull()) description.call<void>("remove");
}
