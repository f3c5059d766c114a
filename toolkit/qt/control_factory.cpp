// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_factory.h"

#include "answer_box.h"
#include "form_rows.h"
#include "group_box.h"
#include "label.h"
#include "list_combo.h"
#include "look.h"
#include "picture_box.h"
#include "property_checks.h"
#include "push_button.h"
#include "qt_text.h"
#include "toolkit/toolkit.h"

#include <QPalette>

namespace {

// Stands in for a control the form gives no look row: no text and system colours, aligned top
// left.
constexpr LookRow kNoLook{0, {}, {}, kSystem, kSystem, HAlign::kLeft, VAlign::kTop};

// A tab stop takes the focus by Tab and by click; any other control takes it only by click.
Qt::FocusPolicy FocusFor(const PlaceRow& place) {
  return place.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

// Each text role gets the look's text colour and each background role its background, with the
// role's current palette colour passed to ColorFor as the fallback; the palette is set once, after
// every role is filled.
void SetRoles(QWidget* widget, std::initializer_list<QPalette::ColorRole> textRoles,
              std::initializer_list<QPalette::ColorRole> backgroundRoles, const LookRow& look) {
  QPalette palette = widget->palette();
  for (const auto role : textRoles) {
    palette.setColor(role, ColorFor(look.textColor, palette.color(role)));
  }
  for (const auto role : backgroundRoles) {
    palette.setColor(role, ColorFor(look.background, palette.color(role)));
  }
  widget->setPalette(palette);
}

// Label colours go through SetColors rather than the palette, the text colour passed through
// ReadableTextColor against the chosen background, with the platform's window text as its third
// argument.
QWidget* CreateLabel(const PlaceRow& place, const LookRow& look, QWidget* parent) {
  auto* label = new Label(place.kind == ControlKind::kTransparentLabel, parent);
  label->SetCaption(ToQString(look.text));
  const QColor systemText = label->palette().color(QPalette::WindowText);
  const QColor background = ColorFor(look.background, label->palette().color(QPalette::Window));
  label->SetColors(ReadableTextColor(ColorFor(look.textColor, systemText), background, systemText),
                   background);
  label->SetAlignment(look.hAlign, look.vAlign);
  label->SetClientEdge(look.clientEdge);
  label->SetWordWrap(look.wordWrap);
  return label;
}

QWidget* CreateButton(const PlaceRow& place, const LookRow& look, QWidget* parent) {
  auto* button = new PushButton(ToQString(look.text), parent);
  button->setFocusPolicy(FocusFor(place));
  SetRoles(button, {QPalette::ButtonText}, {QPalette::Button}, look);
  return button;
}

// The box's own centring is replaced by the designed horizontal alignment, vertical centring kept;
// the designed text is cut to the box's length limit by setText.
QWidget* CreateAnswerBox(const PlaceRow& place, const LookRow& look, QWidget* parent) {
  auto* box = new AnswerBox(parent);
  box->setText(ToQString(look.text));
  box->setFocusPolicy(FocusFor(place));
  Qt::Alignment align = Qt::AlignVCenter;
  if (look.hAlign == HAlign::kCenter) align |= Qt::AlignHCenter;
  if (look.hAlign == HAlign::kLeft) align |= Qt::AlignLeft;
  if (look.hAlign == HAlign::kRight) align |= Qt::AlignRight;
  box->setAlignment(align);
  SetRoles(box, {QPalette::Text}, {QPalette::Base}, look);
  return box;
}

// Items come from the form's item rows in their order, only those whose combo is this control's
// id; the first is selected, or nothing when there are none.
QWidget* CreateCombo(const Form& form, const PlaceRow& place, const LookRow& look,
                     QWidget* parent) {
  auto* combo = new ListCombo(parent);
  for (const ComboItemRow& item : form.comboItems) {
    if (item.combo == place.id) combo->AddItem(ToQString(item.text), item.value);
  }
  combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
  combo->setFocusPolicy(FocusFor(place));
  // Both the field and the button face of the combo take the designed colours.
  SetRoles(combo, {QPalette::Text, QPalette::ButtonText}, {QPalette::Base, QPalette::Button}, look);
  return combo;
}

// The system text colour is read before SetRoles replaces it, so ReadableTextColor receives the
// platform's colour, not the designed one. The background is painted only for a designed colour;
// with the system colour the parent shows through.
QWidget* CreateGroupBox(const LookRow& look, QWidget* parent) {
  auto* group = new GroupBox(ToQString(look.text), parent);
  group->setFocusPolicy(Qt::NoFocus);
  const QColor systemText = group->palette().color(QPalette::WindowText);
  SetRoles(group, {QPalette::WindowText}, {QPalette::Window}, look);
  QPalette palette = group->palette();
  palette.setColor(QPalette::WindowText,
                   ReadableTextColor(palette.color(QPalette::WindowText),
                                     palette.color(QPalette::Window), systemText));
  group->setPalette(palette);
  group->setAutoFillBackground(look.background.source != Color::Source::kSystem);
  return group;
}

// The background falls back to FaceColor. A picture row's bytes go through CheckPictureBytes
// before they are decoded; with no row the box starts without a picture.
QWidget* CreatePictureBox(const Form& form, const PlaceRow& place, const LookRow& look,
                          QWidget* parent) {
  auto* box = new PictureBox(parent);
  box->SetBackground(ColorFor(look.background, FaceColor()));
  if (const PictureRow* row = FindPicture(form, place.id)) {
    CheckPictureBytes(row->picture());
    box->SetPicture(DecodePicture(row->picture()));
  }
  return box;
}

}  // namespace

// Every control leaves here hidden with its designed font and geometry, applied after the kind's
// own setup; kinds without a look row use kNoLook.
QWidget* CreateControl(const Form& form, const PlaceRow& place, QWidget* parent) {
  const LookRow* found = FindLook(form, place.id);
  const LookRow& look = found != nullptr ? *found : kNoLook;
  QWidget* control = nullptr;
  switch (place.kind) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
      control = CreateLabel(place, look, parent);
      break;
    case ControlKind::kButton:
      control = CreateButton(place, look, parent);
      break;
    case ControlKind::kIntegerEdit:
      control = CreateAnswerBox(place, look, parent);
      break;
    case ControlKind::kCombo:
      control = CreateCombo(form, place, look, parent);
      break;
    case ControlKind::kGroupBox:
      control = CreateGroupBox(look, parent);
      break;
    case ControlKind::kPictureBox:
      control = CreatePictureBox(form, place, look, parent);
      break;
  }
  control->setFont(FontFor(look.font));
  control->setGeometry(place.left, place.top, place.width, place.height);
  control->hide();
  return control;
}
