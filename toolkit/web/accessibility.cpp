// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "accessibility.h"
#include "dom.h"
#include "registry.h"

#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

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

}  // namespace

void SetAccessibleName(ControlRef ref, std::string_view name) {
  SetOrRemove(ElementOf(ref), "aria-label", name);
}

// The description lives in a hidden element that the control points to, which
// every screen reader reads.
void SetAccessibleDescription(ControlRef ref, std::string_view description) {
  const val element = ElementOf(ref);
  const std::string id = DescriptionId(ref);
  val holder = Document().call<val>("getElementById", id);
  if (holder.isNull()) {
    holder = CreateElement("span");
    holder.set("id", id);
    holder.set("hidden", true);
    Windows().WindowOrFail(ref.window).root.call<void>("appendChild", holder);
  }
  holder.set("textContent", Utf8(description));
  SetOrRemove(element, "aria-describedby", description.empty() ? "" : std::string_view(id));
}

// Each control has a notice of its own, made when it first has something to
// say, so that withdrawing one control's notice leaves the others'.
void Announce(ControlRef ref, std::string_view text) {
  const Target target = Windows().ControlOrFail(ref);
  WebControl& control = *target.control;
  if (control.notice.isUndefined()) {
    if (text.empty()) return;
    // An alert is spoken as it enters the page, a live region only once it is there.
    control.notice = CreateElement("div");
    control.notice.set("className", std::string("tv-live"));
    control.notice.call<void>("setAttribute", std::string("role"), std::string("alert"));
    control.notice["dataset"].set("noticeFor", std::to_string(control.id));
    target.window->root.call<void>("appendChild", control.notice);
  }
  // Emptying it first has the same text spoken again.
  control.notice.set("textContent", std::string());
  control.notice.set("textContent", Utf8(text));
}

void RemoveReaderNotes(const WebControl& control, std::int32_t windowId) {
  if (!control.notice.isUndefined()) control.notice.call<void>("remove");
  const val description =
      Document().call<val>("getElementById", DescriptionId({windowId, control.id}));
  if (!description.isNull()) description.call<void>("remove");
}
