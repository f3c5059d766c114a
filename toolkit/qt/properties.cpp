// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/toolkit.h"

#include "answer_box.h"
#include "form_window.h"
#include "label.h"
#include "list_combo.h"
#include "picture_box.h"
#include "qt_text.h"
#include "window_registry.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

[[noreturn]] void TypeMismatch() {
  RuntimeError(RuntimeErrorCode::kTypeMismatch, "数据或数组类型不匹配");
}

// Toward zero, kept within what a widget can take.
int Truncated(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLimit = QWIDGETSIZE_MAX;
  return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

ControlKind KindOf(const ControlEntry& control) {
  return control.design->kind;
}

ListCombo& ComboOrFail(const Target& target) {
  if (target.control == nullptr || KindOf(*target.control) != ControlKind::kCombo) TypeMismatch();
  return *static_cast<ListCombo*>(target.control->widget);
}

bool IsBlockedByModal(const QWidget* window) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != window;
}

double GetWindowNumber(const LoadedWindow& window, Property property) {
  const QWidget& widget = *window.widget;
  switch (property) {
    case Property::kLeft:
      return widget.frameGeometry().left();
    case Property::kTop:
      return widget.frameGeometry().top();
    case Property::kWidth:
      return widget.frameGeometry().width();
    case Property::kHeight:
      return widget.frameGeometry().height();
    case Property::kVisible:
      return widget.isHidden() ? 0 : 1;
    case Property::kDisabled:
      return widget.testAttribute(Qt::WA_ForceDisabled) || IsBlockedByModal(&widget) ? 1 : 0;
    default:
      TypeMismatch();
  }
}

void SetWindowNumber(const LoadedWindow& window, Property property, int value) {
  FormWindow& widget = *window.widget;
  // Sizes count the frame; the client keeps its fixed size otherwise.
  const QSize frame = widget.frameGeometry().size() - widget.size();
  switch (property) {
    case Property::kLeft:
      widget.move(value, widget.frameGeometry().top());
      return;
    case Property::kTop:
      widget.move(widget.frameGeometry().left(), value);
      return;
    case Property::kWidth:
      widget.SetDesignedSize({std::max(0, value - frame.width()), widget.DesignedSize().height()});
      return;
    case Property::kHeight:
      widget.SetDesignedSize({widget.DesignedSize().width(), std::max(0, value - frame.height())});
      return;
    case Property::kVisible:
      widget.setVisible(value != 0);
      return;
    case Property::kDisabled:
      widget.setEnabled(value == 0);
      return;
    default:
      TypeMismatch();
  }
}

}  // namespace

double GetNumber(ControlRef ref, Property property) {
  const Target target = ResolveOrFail(ref);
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
      return widget.isHidden() ? 0 : 1;
    case Property::kDisabled:
      return widget.testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
    case Property::kSelection:
      return ComboOrFail(target).currentIndex();
    default:
      TypeMismatch();
  }
}

void SetNumber(ControlRef ref, Property property, double value) {
  const Target target = ResolveOrFail(ref);
  const int number = Truncated(value);
  if (target.control == nullptr) return SetWindowNumber(*target.window, property, number);
  QWidget& widget = *target.control->widget;
  switch (property) {
    case Property::kLeft:
      widget.move(number, widget.y());
      return;
    case Property::kTop:
      widget.move(widget.x(), number);
      return;
    case Property::kWidth:
      widget.resize(std::max(0, number), widget.height());
      return;
    case Property::kHeight:
      widget.resize(widget.width(), std::max(0, number));
      return;
    case Property::kVisible:
      widget.setVisible(number != 0);
      return;
    case Property::kDisabled:
      widget.setEnabled(number == 0);
      return;
    case Property::kSelection: {
      ListCombo& combo = ComboOrFail(target);
      if (number < -1 || number >= combo.count()) {
        RuntimeError(RuntimeErrorCode::kNone, "无效的属性值");
      }
      combo.setCurrentIndex(number);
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
  if (target.control == nullptr) return ToStdString(target.window->widget->windowTitle());
  QWidget* widget = target.control->widget;
  switch (KindOf(*target.control)) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
      return ToStdString(static_cast<Label*>(widget)->Caption());
    case ControlKind::kButton:
      return ToStdString(static_cast<QPushButton*>(widget)->text());
    case ControlKind::kIntegerEdit:
      return ToStdString(static_cast<AnswerBox*>(widget)->text());
    case ControlKind::kCombo:
      return ToStdString(static_cast<ListCombo*>(widget)->currentText());
    case ControlKind::kGroupBox:
      return ToStdString(static_cast<QGroupBox*>(widget)->title());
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
  const QString value = ToQString(text);
  if (target.control == nullptr) return target.window->widget->setWindowTitle(value);
  QWidget* widget = target.control->widget;
  switch (KindOf(*target.control)) {
    case ControlKind::kLabel:
    case ControlKind::kTransparentLabel:
      return static_cast<Label*>(widget)->SetCaption(value);
    case ControlKind::kButton:
      return static_cast<QPushButton*>(widget)->setText(value);
    case ControlKind::kIntegerEdit:
      return static_cast<AnswerBox*>(widget)->setText(value);
    case ControlKind::kGroupBox:
      return static_cast<QGroupBox*>(widget)->setTitle(value);
    case ControlKind::kCombo:  // a drop-down list's text is its selected item
    case ControlKind::kPictureBox:
      break;
  }
  TypeMismatch();
}

void SetPicture(ControlRef ref, std::string_view bytes) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr || KindOf(*target.control) != ControlKind::kPictureBox) {
    TypeMismatch();
  }
  const auto picture = DecodePicture(bytes);
  if (!picture) RuntimeError(RuntimeErrorCode::kNone, "无效的图片");
  static_cast<PictureBox*>(target.control->widget)->SetPicture(*picture);
}

std::int32_t ComboItemValue(ControlRef combo, std::int32_t index) {
  const ListCombo& list = ComboOrFail(ResolveOrFail(combo));
  if (index < 0) RuntimeError(RuntimeErrorCode::kIndexBelow, "组合框项目索引必须大于等于0");
  if (index >= list.count())
    RuntimeError(RuntimeErrorCode::kIndexAbove, "组合框项目索引超出定义范围");
  return list.ItemValue(index);
}

void SetFocus(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control == nullptr) {
    target.window->widget->activateWindow();
    return;
  }
  target.control->widget->setFocus(Qt::OtherFocusReason);
}

bool IsWindowLoaded(WindowId window) {
  return FindLoadedWindow(static_cast<std::int32_t>(window)) != nullptr;
}
