// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "controls.h"
#include "dom.h"
#include "picture_boxes.h"
#include "registry.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cmath>

using emscripten::val;

namespace {

[[noreturn]] void TypeMismatch() {
  RuntimeError(RuntimeErrorCode::kTypeMismatch, "数据或数组类型不匹配");
}

// Toward zero, kept within what a page can place.
int Truncated(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLimit = 16777215;
  return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

WebControl& ComboOrFail(const Target& target) {
  if (target.control == nullptr || target.control->design->kind != ControlKind::kCombo) {
    TypeMismatch();
  }
  return *target.control;
}

int ComboCount(const WebControl& combo) {
  return combo.element["options"]["length"].as<int>();
}

bool TakesDisabled(ControlKind kind) {
  return kind == ControlKind::kButton || kind == ControlKind::kIntegerEdit ||
         kind == ControlKind::kCombo;
}

// A window keeps its designed size and stays where the page centres it.
double GetWindowNumber(const WebWindow& window, Property property) {
  switch (property) {
    case Property::kLeft:
    case Property::kTop:
      return 0;
    case Property::kWidth:
      return window.form.window.clientWidth;
    case Property::kHeight:
      return window.form.window.clientHeight;
    case Property::kVisible:
      return 1;
    case Property::kDisabled:
      return window.root["inert"].as<bool>() ? 1 : 0;
    default:
      TypeMismatch();
  }
}

}  // namespace

double GetNumber(ControlRef ref, Property property) {
  const Target target = ResolveOrFail(ref);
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
    case Property::kDisabled:
      return control.disabled ? 1 : 0;
    case Property::kSelection:
      return ComboOrFail(target).element["selectedIndex"].as<int>();
    default:
      TypeMismatch();
  }
}

void SetNumber(ControlRef ref, Property property, double value) {
  const Target target = ResolveOrFail(ref);
  const int number = Truncated(value);
  if (target.control == nullptr) {
    if (property == Property::kDisabled) {
      target.window->root.set("inert", number != 0);
      return;
    }
    if (property == Property::kLeft || property == Property::kTop || property == Property::kWidth ||
        property == Property::kHeight || property == Property::kVisible) {
      return;  // the page places its windows itself
    }
    TypeMismatch();
  }
  WebControl& control = *target.control;
  switch (property) {
    case Property::kLeft:
      control.left = number;
      return SetStyle(control.element, "left", Px(number));
    case Property::kTop:
      control.top = number;
      return SetStyle(control.element, "top", Px(number));
    case Property::kWidth:
      control.width = std::max(0, number);
      return SetStyle(control.element, "width", Px(control.width));
    case Property::kHeight:
      control.height = std::max(0, number);
      return SetStyle(control.element, "height", Px(control.height));
    case Property::kVisible:
      control.visible = number != 0;
      return ApplyVisible(control);
    case Property::kDisabled:
      control.disabled = number != 0;
      if (TakesDisabled(control.design->kind)) {
        control.element.set("disabled", control.disabled);
      } else {
        control.element.call<void>("toggleAttribute", std::string("aria-disabled"),
                                   control.disabled);
      }
      return;
    case Property::kSelection: {
      WebControl& combo = ComboOrFail(target);
      if (number < -1 || number >= ComboCount(combo)) {
        RuntimeError(RuntimeErrorCode::kNone, "无效的属性值");
      }
      combo.element.set("selectedIndex", number);
      return;
    }
    default:
      TypeMismatch();
  }
}

std::string GetText(ControlRef ref, Property property) {
  const Target target = ResolveOrFail(ref);
  if (property == Property::kTag) {
    return target.control != nullptr ? target.control->tag : target.window->tag;
  }
  if (property != Property::kCaption) TypeMismatch();
  if (target.control == nullptr) return target.window->caption;
  const WebControl& control = *target.control;
  switch (control.design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
    case ControlKind::kButton:
    case ControlKind::kGroupBox:
      return control.caption;
    case ControlKind::kIntegerEdit:
      return Utf8Of(control.element["value"]);
    case ControlKind::kCombo: {
      const val option = control.element.call<val>("item", control.element["selectedIndex"]);
      return option.isNull() ? std::string() : Utf8Of(option["text"]);
    }
    case ControlKind::kPictureBox:
      break;
  }
  TypeMismatch();
}

void SetText(ControlRef ref, Property property, std::string_view text) {
  const Target target = ResolveOrFail(ref);
  if (property == Property::kTag) {
    (target.control != nullptr ? target.control->tag : target.window->tag) = text;
    return;
  }
  if (property != Property::kCaption) TypeMismatch();
  if (target.control == nullptr) {
    WebWindow& window = *target.window;
    window.caption = text;
    // The window the program started with gives the page its title; a dialog
    // shows its caption in its own caption bar.
    // The page is told only of a new title: each one goes out to the browser.
    if (Windows().front().get() == &window && Utf8Of(Document()["title"]) != text) {
      Document().set("title", Utf8(text));
    }
    if (window.modal) {
      window.root.call<void>("setAttribute", std::string("aria-label"), Utf8(text));
      window.root["firstChild"]["firstChild"].set("textContent", Utf8(text));
    }
    return;
  }
  WebControl& control = *target.control;
  switch (control.design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
    case ControlKind::kButton:
    case ControlKind::kGroupBox:
    case ControlKind::kIntegerEdit:
      control.caption = text;
      return ApplyCaption(control);
    case ControlKind::kCombo:  // a drop-down list's text is its selected item
    case ControlKind::kPictureBox:
      break;
  }
  TypeMismatch();
}

void SetPicture(ControlRef ref, std::string_view bytes) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr || target.control->design->kind != ControlKind::kPictureBox) {
    TypeMismatch();
  }
  target.control->picture = bytes;
  ShowPicture(*target.control);
}

std::int32_t ComboItemValue(ControlRef ref, std::int32_t index) {
  const Target target = ResolveOrFail(ref);
  const WebControl& combo = ComboOrFail(target);
  if (index < 0) RuntimeError(RuntimeErrorCode::kIndexBelow, "组合框项目索引必须大于等于0");
  if (index >= ComboCount(combo)) {
    RuntimeError(RuntimeErrorCode::kIndexAbove, "组合框项目索引超出定义范围");
  }
  int seen = 0;
  for (const ComboItemRow& item : target.window->form.comboItems) {
    if (item.combo != combo.design->id) continue;
    if (seen++ == index) return item.value;
  }
  return 0;
}

void SetFocus(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr) {
    target.window->root.call<void>("focus");
    return;
  }
  // No scrolling: the stage is fitted to the viewport and never scrolls.
  val options = val::object();
  options.set("preventScroll", true);
  target.control->element.call<void>("focus", options);
}

bool IsWindowLoaded(WindowId window) {
  return FindWindow(static_cast<std::int32_t>(window)) != nullptr;
}
