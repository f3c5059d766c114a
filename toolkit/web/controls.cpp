// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "answer_text.h"
#include "dom.h"
#include "form_rows.h"
#include "picture_boxes.h"
#include "property_checks.h"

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

// Text for the page's markup.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// The system's text and face colours as the page draws them in every engine, not
// each engine's own ButtonText and ButtonFace (WebKit's face is a mid grey).
constexpr std::string_view kSystemText = "rgb(0,0,0)";
constexpr std::string_view kSystemFace = "rgb(239,239,239)";

std::string LookStyle(const LookRow& look, const PlaceRow& place) {
  const ControlKind kind = place.kind;
  std::string style = "font:" + CssFont(look.font) + ";--tv-font:" + Px(FontSize(look.font)) + ";";
  const bool transparent = kind == ControlKind::kTransparentLabel;
  style += "color:" + CssColor(look.textColor, kSystemText) + ";";
  if (!transparent) style += "background-color:" + CssColor(look.background, kSystemFace) + ";";
  if (kind == ControlKind::kLabel || transparent) {
    style += std::string("justify-content:") + FlexFor(look.hAlign) + ";";
    style += std::string("align-items:") + FlexFor(look.vAlign) + ";";
  }
  if (kind == ControlKind::kIntegerEdit || kind == ControlKind::kCombo) {
    style +=
        std::string("text-align:") + (look.hAlign == HAlign::kCenter ? "center" : "left") + ";";
  }
  // The list's line is as tall as the box less the two pixels the page keeps under it,
  // so that every engine sets its text at the same height, clear of the lower border.
  if (kind == ControlKind::kCombo) style += "line-height:" + Px(place.height - 2) + ";";
  return style;
}

std::string ComboOptions(const Form& form, std::int32_t combo) {
  std::string options;
  int index = 0;
  for (const ComboItemRow& item : form.comboItems) {
    if (item.combo != combo) continue;
    options +=
        "<option value=\"" + std::to_string(index++) + "\">" + Escaped(item.text) + "</option>";
  }
  return options;
}

std::string LegendId(std::int32_t windowId, std::int32_t id) {
  return "tv-legend-" + std::to_string(windowId) + "-" + std::to_string(id);
}

// What goes between the control's tags.
std::string Inside(const Form& form, const PlaceRow& place, std::int32_t windowId, std::int32_t id,
                   const std::string& caption) {
  switch (place.kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
      return "<span>" + Escaped(DisplayText(caption)) + "</span>";
    case ControlKind::kButton:
      return "<span>" + Escaped(caption) + "</span>";
    case ControlKind::kCombo:
      return ComboOptions(form, place.id);
    case ControlKind::kGroupBox:
      return "<div class=\"tv-frame\"></div><span class=\"tv-legend\" id=\"" +
             LegendId(windowId, id) + "\">" + Escaped(caption) + "</span>";
    case ControlKind::kPictureBox:
      return "<img alt=\"\" draggable=\"false\">";
    case ControlKind::kIntegerEdit:
      break;
  }
  return {};
}

// The attributes of the control's kind. A group is named by its caption; a
// picture is kept from readers until it is given a name.
std::string KindAttributes(const PlaceRow& place, std::int32_t windowId, std::int32_t id,
                           const std::string& caption) {
  switch (place.kind) {
    case ControlKind::kGroupBox:
      return " role=\"group\" aria-labelledby=\"" + LegendId(windowId, id) + "\"";
    case ControlKind::kButton:
      return " type=\"button\"";
    case ControlKind::kIntegerEdit:
      // A tablet shows its number keyboard, and its Enter key judges.
      return " type=\"text\" inputmode=\"numeric\" enterkeyhint=\"done\" autocomplete=\"off\""
             " spellcheck=\"false\" maxlength=\"" +
             std::to_string(kAnswerMaxLength) + "\" value=\"" + Escaped(caption) + "\"";
    case ControlKind::kPictureBox:
      return " role=\"img\" aria-hidden=\"true\"";
    default:
      return {};
  }
}

std::string DesignedCaption(const LookRow* look) {
  return look != nullptr ? std::string(look->text) : std::string();
}

// z 1 is topmost among siblings; a copy shares its original's z and lies
// under it by coming before it in the page.
std::string DesignedStyle(const PlaceRow& place, const LookRow* look, bool visible) {
  std::string style = "z-index:" + std::to_string(1000 - place.z) + ";left:" + Px(place.left) +
                      ";top:" + Px(place.top) + ";width:" + Px(place.width) +
                      ";height:" + Px(place.height) + ";";
  if (!visible) style += "display:none;";
  if (look != nullptr) style += LookStyle(*look, place);
  return style;
}

}  // namespace

ControlMarkup MarkupOf(const Form& form, const PlaceRow& place, std::int32_t windowId,
                       std::int32_t id) {
  const LookRow* look = FindLook(form, place.id);
  const std::string caption = DesignedCaption(look);
  std::string name(place.name);
  if (id >= kFirstCopyId) name += "#" + std::to_string(id);
  std::string classes = ClassFor(place.kind);
  if (look != nullptr && look->clientEdge) classes += " tv-edge";
  if (look != nullptr && look->wordWrap) classes += " tv-wrap";
  // Only the kinds that take the focus at all are kept out of the Tab order; a
  // tab index on any other element would let a click focus it.
  const bool focusable = place.kind == ControlKind::kButton ||
                         place.kind == ControlKind::kIntegerEdit ||
                         place.kind == ControlKind::kCombo;
  const bool outOfTabOrder = focusable && !place.tabStop;
  const std::string tag = TagFor(place.kind);
  ControlMarkup markup;
  markup.open = "<" + tag + " class=\"" + classes + "\" data-w=\"" + std::to_string(windowId) +
                "\" data-c=\"" + std::to_string(id) + "\" data-name=\"" + Escaped(name) + "\"" +
                KindAttributes(place, windowId, id, caption) +
                (outOfTabOrder ? " tabindex=\"-1\"" : "") + ">";
  if (place.kind != ControlKind::kIntegerEdit) {
    markup.open += Inside(form, place, windowId, id, caption);
    markup.close = "</" + tag + ">";
  }
  return markup;
}

WebControl ControlOf(const Form& form, const PlaceRow& place, std::int32_t id, val element,
                     bool visible) {
  WebControl control;
  control.id = id;
  control.design = &place;
  control.element = std::move(element);
  control.left = place.left;
  control.top = place.top;
  control.width = place.width;
  control.height = place.height;
  control.visible = visible;
  const LookRow* look = FindLook(form, place.id);
  control.caption = DesignedCaption(look);
  // Set through the object model rather than written into the markup: a page
  // whose Content-Security-Policy refuses inline styles refuses style
  // attributes, never this.
  control.element["style"].set("cssText", DesignedStyle(place, look, visible));
  if (const PictureRow* picture = FindPicture(form, place.id)) {
    CheckPictureBytes(picture->picture());
    control.picture = std::string(picture->picture());
    ShowPicture(control);
  } else if (place.kind == ControlKind::kPictureBox) {
    SetStyle(control.element["firstChild"], "display", "none");
  }
  return control;
}

WebControl CreateCopy(const Form& form, const PlaceRow& place, std::int32_t windowId,
                      std::int32_t id, const val& original) {
  const ControlMarkup markup = MarkupOf(form, place, windowId, id);
  original.call<void>("insertAdjacentHTML", std::string("beforebegin"), markup.open + markup.close);
  return ControlOf(form, place, id, original["previousElementSibling"], false);
}

void ApplyVisible(WebControl& control) {
  SetStyle(control.element, "display", control.visible ? "" : "none");
}

val TextHolder(const WebControl& control) {
  switch (control.design->kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
    case ControlKind::kButton:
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
