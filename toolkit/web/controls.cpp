// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "dom.h"
#include "form_rows.h"
#include "picture_boxes.h"
#include "toolkit/answer_text.h"

using emscripten::val;

namespace {

const char* TagFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::kButton:
      return "button";
    case ControlKind::kIntegerEdit:
      return "input";
    case ControlKind::kCombo:
      return "select";
    default:
      return "div";
  }
}

const char* ClassFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
      return "tv-c tv-label";
    case ControlKind::kTransparentLabel:
      return "tv-c tv-label tv-transparent";
    case ControlKind::kButton:
      return "tv-c tv-button";
    case ControlKind::kIntegerEdit:
      return "tv-c tv-edit";
    case ControlKind::kCombo:
      return "tv-c tv-combo";
    case ControlKind::kGroupBox:
      return "tv-c tv-group";
    case ControlKind::kPictureBox:
      return "tv-c tv-picture";
  }
  return "tv-c";
}

const char* FlexFor(HAlign align) {
  switch (align) {
    case HAlign::kCenter:
      return "center";
    case HAlign::kRight:
      return "flex-end";
    case HAlign::kLeft:
      break;
  }
  return "flex-start";
}

const char* FlexFor(VAlign align) {
  switch (align) {
    case VAlign::kCenter:
      return "center";
    case VAlign::kBottom:
      return "flex-end";
    case VAlign::kTop:
      break;
  }
  return "flex-start";
}

void ApplyLook(const LookRow& look, ControlKind kind, val& element) {
  SetStyle(element, "font", CssFont(look.font));
  const bool transparent = kind == ControlKind::kTransparentLabel;
  SetStyle(element, "color", CssColor(look.textColor, "ButtonText"));
  if (!transparent) SetStyle(element, "background-color", CssColor(look.background, "ButtonFace"));
  if (kind == ControlKind::kLabel || transparent) {
    SetStyle(element, "justify-content", FlexFor(look.hAlign));
    SetStyle(element, "align-items", FlexFor(look.vAlign));
  }
  if (kind == ControlKind::kIntegerEdit || kind == ControlKind::kCombo) {
    SetStyle(element, "text-align", look.hAlign == HAlign::kCenter ? "center" : "left");
  }
  if (look.clientEdge) element["classList"].call<void>("add", std::string("tv-edge"));
  if (look.wordWrap) element["classList"].call<void>("add", std::string("tv-wrap"));
}

void FillCombo(const Form& form, std::int32_t combo, val& select) {
  int index = 0;
  for (const ComboItemRow& item : form.comboItems) {
    if (item.combo != combo) continue;
    val option = CreateElement("option");
    option.set("value", std::to_string(index++));
    option.set("textContent", Utf8(item.text));
    select.call<void>("appendChild", option);
  }
  select.set("selectedIndex", 0);
}

void BuildInside(WebControl& control, const Form& form, const LookRow* look) {
  val& element = control.element;
  switch (control.design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
      element.call<void>("appendChild", CreateElement("span"));
      break;
    case ControlKind::kButton:
      element.set("type", std::string("button"));
      break;
    case ControlKind::kIntegerEdit:
      // A tablet shows its number keyboard, and its Enter key judges.
      element.set("type", std::string("text"));
      element.call<void>("setAttribute", std::string("inputmode"), std::string("numeric"));
      element.call<void>("setAttribute", std::string("enterkeyhint"), std::string("done"));
      element.call<void>("setAttribute", std::string("autocomplete"), std::string("off"));
      element.call<void>("setAttribute", std::string("spellcheck"), std::string("false"));
      element.set("maxLength", kAnswerMaxLength);
      break;
    case ControlKind::kCombo:
      FillCombo(form, control.id, element);
      break;
    case ControlKind::kGroupBox: {
      val frame = CreateElement("div");
      frame.set("className", std::string("tv-frame"));
      element.call<void>("appendChild", frame);
      val caption = CreateElement("span");
      caption.set("className", std::string("tv-legend"));
      element.call<void>("appendChild", caption);
      break;
    }
    case ControlKind::kPictureBox: {
      val image = CreateElement("img");
      image.set("alt", std::string());
      image.set("draggable", false);
      element.call<void>("appendChild", image);
      element.call<void>("setAttribute", std::string("role"), std::string("img"));
      break;
    }
  }
  if (look != nullptr) {
    ApplyLook(*look, control.design->kind, element);
    control.caption = look->text;
  }
}

}  // namespace

WebControl CreateControl(const Form& form, const PlaceRow& place, std::int32_t windowId,
                         std::int32_t id, const val& parent) {
  WebControl control{.id = id,
                     .design = &place,
                     .element = CreateElement(TagFor(place.kind)),
                     .tag = {},
                     .left = place.left,
                     .top = place.top,
                     .width = place.width,
                     .height = place.height,
                     .visible = false,
                     .disabled = false,
                     .caption = {},
                     .picture = {}};
  val& element = control.element;
  element.set("className", std::string(ClassFor(place.kind)));
  element["dataset"].set("w", std::to_string(windowId));
  element["dataset"].set("c", std::to_string(id));
  std::string name(place.name);
  if (id >= kFirstCopyId) name += "#" + std::to_string(id);
  element["dataset"].set("name", Utf8(name));
  // z 1 is topmost among siblings; a copy shares its original's z and lies
  // under it by coming before it in the page.
  SetStyle(element, "z-index", std::to_string(1000 - place.z));
  // Only the kinds that take the focus at all are kept out of the Tab order; a
  // tab index on any other element would let a click focus it.
  const bool focusable = place.kind == ControlKind::kButton ||
                         place.kind == ControlKind::kIntegerEdit ||
                         place.kind == ControlKind::kCombo;
  if (focusable && !place.tabStop) element.set("tabIndex", -1);
  BuildInside(control, form, FindLook(form, place.id));
  if (const PictureRow* picture = FindPicture(form, place.id)) {
    control.picture = std::string(picture->picture());
  }
  ApplyPlace(control);
  ApplyVisible(control);
  ApplyCaption(control);
  if (place.kind == ControlKind::kPictureBox) ShowPicture(control);
  parent.call<void>("appendChild", element);
  return control;
}

val ChildArea(const WebControl& groupBox) {
  return groupBox.element;
}

void ApplyPlace(WebControl& control) {
  SetStyle(control.element, "left", Px(control.left));
  SetStyle(control.element, "top", Px(control.top));
  SetStyle(control.element, "width", Px(control.width));
  SetStyle(control.element, "height", Px(control.height));
}

void ApplyVisible(WebControl& control) {
  SetStyle(control.element, "display", control.visible ? "" : "none");
}

val TextHolder(const WebControl& control) {
  switch (control.design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
      return control.element["firstChild"];
    case ControlKind::kGroupBox:
      return control.element["lastChild"];
    default:
      return control.element;
  }
}

void ApplyCaption(WebControl& control) {
  switch (control.design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
    case ControlKind::kButton:
    case ControlKind::kGroupBox:
      TextHolder(control).set("textContent", Utf8(DisplayText(control.caption)));
      return;
    case ControlKind::kIntegerEdit:
      control.element.set("value", Utf8(control.caption));
      return;
    case ControlKind::kCombo:
    case ControlKind::kPictureBox:
      return;
  }
}

std::string DisplayText(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') continue;
    text += caption[i];
  }
  return text;
}
