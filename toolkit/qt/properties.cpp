// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "answer_box.h"
#include "form_window.h"
#include "label.h"
#include "list_combo.h"
#include "picture_box.h"
#include "property_checks.h"
#include "qt_text.h"
#include "window_registry.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

namespace {

// What a widget can take.
int Truncated(double value) {
  return TruncatedNumber(value, QWIDGETSIZE_MAX);
}

// The cast checks nothing, so each caller runs a design check first (CheckNumberProperty before
// kSelection, CheckComboTarget) and must keep doing so.
ListCombo& Combo(const Target& target) {
  return *static_cast<ListCombo*>(target.control->widget);
}

// Any open modal widget other than the window itself blocks it, so the window reads as disabled
// while, say, a message box is up, without its enabled flag changing.
bool IsBlockedByModal(const QWidget* window) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != window;
}

// The frame's place on the screen, and the designed size of the client area,
// which a fixed frame keeps.
double GetWindowNumber(const LoadedWindow& window, Property property) {
  const QWidget& widget = *window.widget;
  const QRect frame = widget.frameGeometry();
  switch (property) {
    case Property::kLeft:
      // Left and top come from frameGeometry, so they include the title bar and border, matching
      // what move takes for a top-level widget.
      return frame.left();
    case Property::kTop:
      return frame.top();
    // Width and height are the designed client size, not the live widget's, as the fixed frame
    // keeps them.
    case Property::kWidth:
      return window.form.window.clientWidth;
    case Property::kHeight:
      return window.form.window.clientHeight;
    case Property::kVisible:
      return widget.isHidden() ? 0 : 1;
    default:  // disabled, as the only other number a window takes
      // 1 means disabled. WA_ForceDisabled is set only by an explicit setEnabled(false) on this
      // widget, so the modal check supplies the other case.
      return widget.testAttribute(Qt::WA_ForceDisabled) || IsBlockedByModal(&widget) ? 1 : 0;
  }
}

void SetWindowNumber(const LoadedWindow& window, Property property, int value) {
  FormWindow& widget = *window.widget;
  const QRect frame = widget.frameGeometry();
  switch (property) {
    case Property::kLeft:
      return widget.move(value, frame.top());
    case Property::kTop:
      return widget.move(frame.left(), value);
    // Writes to width and height are ignored, since the client area keeps its designed size.
    case Property::kWidth:
    case Property::kHeight:
      return;
    case Property::kVisible:
      return widget.setVisible(value != 0);
    default:
      // Any nonzero value disables and zero enables, mirroring the reading above.
      return widget.setEnabled(value == 0);
  }
}

}  // namespace

double GetNumber(ControlRef ref, Property property) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  CheckNumberProperty(target.Design(), property);
  // A null control means the reference names the window itself.
  if (target.control == nullptr) return GetWindowNumber(*target.window, property);
  const QWidget& widget = *target.control->widget;
  switch (property) {
    case Property::kLeft:
      return widget.x();
    case Property::kTop:
      return widget.y();
    case Property::kWidth:
      return widget.width();
    case Property::kHeight:
      return widget.height();
    case Property::kVisible:
      // isHidden reads the control's own flag, so a control in a hidden window still reads 1.
      return widget.isHidden() ? 0 : 1;
    case Property::kSelection:
      // This is -1 when the combo has no current item, for instance before any is added.
      return Combo(target).currentIndex();
    default:
      return widget.testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
  }
}

void SetNumber(ControlRef ref, Property property, double value) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  CheckNumberProperty(target.Design(), property);
  // Truncated once here, so the window and control branches both receive an int.
  const int number = Truncated(value);
  if (target.control == nullptr) return SetWindowNumber(*target.window, property, number);
  QWidget& widget = *target.control->widget;
  const QRect place = widget.geometry();
  switch (property) {
    case Property::kLeft:
      return widget.move(number, place.y());
    case Property::kTop:
      return widget.move(place.x(), number);
    case Property::kWidth:
      // Negative sizes become 0: a width of -5 resizes to 0 wide, keeping the height.
      return widget.resize(std::max(0, number), place.height());
    case Property::kHeight:
      return widget.resize(place.width(), std::max(0, number));
    case Property::kVisible:
      return widget.setVisible(number != 0);
    case Property::kSelection:
      CheckSelection(number, Combo(target).count());
      return Combo(target).setCurrentIndex(number);
    default:
      return widget.setEnabled(number == 0);
  }
}

std::string GetText(ControlRef ref, Property property) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  CheckTextProperty(target.Design(), property, TextAccess::kRead);
  // The tag is answered before any widget is looked at, so windows and controls read it alike.
  if (property == Property::kTag) return target.Tag();
  if (target.control == nullptr) return ToStdString(target.window->widget->windowTitle());
  QWidget* widget = target.control->widget;
  switch (target.control->design->kind) {
    case ControlKind::kButton:
      return ToStdString(static_cast<QPushButton*>(widget)->text());
    case ControlKind::kIntegerEdit:
      return ToStdString(static_cast<AnswerBox*>(widget)->text());
    case ControlKind::kCombo:
      // A combo's text is its current item's text, empty when no item is current.
      return ToStdString(Combo(target).currentText());
    case ControlKind::kGroupBox:
      return ToStdString(static_cast<QGroupBox*>(widget)->title());
    default:  // a label
      return ToStdString(static_cast<Label*>(widget)->Caption());
  }
}

void SetText(ControlRef ref, Property property, std::string_view text) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  CheckTextProperty(target.Design(), property, TextAccess::kWrite);
  if (property == Property::kTag) {
    target.Tag() = text;
    return;
  }
  const QString value = ToQString(text);
  // A window's text is its title.
  if (target.control == nullptr) return target.window->widget->setWindowTitle(value);
  QWidget* widget = target.control->widget;
  switch (target.control->design->kind) {
    case ControlKind::kButton:
      return static_cast<QPushButton*>(widget)->setText(value);
    case ControlKind::kIntegerEdit:
      return static_cast<AnswerBox*>(widget)->setText(value);
    case ControlKind::kGroupBox:
      return static_cast<QGroupBox*>(widget)->setTitle(value);
    default:  // a label
      return static_cast<Label*>(widget)->SetCaption(value);
  }
}

void SetPicture(ControlRef ref, std::string_view bytes) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  CheckPictureTarget(target.Design());
  CheckPictureBytes(bytes);
  // Bytes that DecodePicture cannot decode give the empty picture, and the box then paints only
  // its background.
  static_cast<PictureBox*>(target.control->widget)->SetPicture(DecodePicture(bytes));
}

std::int32_t ComboItemValue(ControlRef combo, std::int32_t index) {
  const Target target = LoadedWindows().ResolveOrFail(combo);
  CheckComboTarget(target.Design());
  // The index is checked against the item count before ItemValue reads the item's data.
  CheckItemIndex(index, Combo(target).count());
  return Combo(target).ItemValue(index);
}

void SetFocus(ControlRef ref) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  if (target.control == nullptr) {
    // A window gets focus by being activated; a control by setFocus, which reports
    // OtherFocusReason to its focus handlers.
    target.window->widget->activateWindow();
    return;
  }
  target.control->widget->setFocus(Qt::OtherFocusReason);
}

bool IsWindowLoaded(WindowId window) {
  return LoadedWindows().Find(static_cast<std::int32_t>(window)) != nullptr;
}
