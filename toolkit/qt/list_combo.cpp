// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(QFontMetrics(option.font).height() + 1);
    return size;
  }
};

// The drop-down arrow's button leaves the selection field a few pixels short
// of the widest item, "1～20分", at the form's 90-pixel width; a slimmer button
// gives the field that room.
class SlimArrowStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox) return rect;
    if (part == SC_ComboBoxEditField) rect.setRight(rect.right() + kNarrowing);
    if (part == SC_ComboBoxArrow) rect.setLeft(rect.left() + kNarrowing);
    return rect;
  }

 private:
  static constexpr int kNarrowing = 4;
};

// The key the open list saw last, until the window system's delivery of that
// press is over: the shortcut pass and the press come in one go.
int keyOfClosedList = 0;

void NoteKeyOfList(int key) {
  if (keyOfClosedList == 0) QTimer::singleShot(0, [] { keyOfClosedList = 0; });
  keyOfClosedList = key;
}

}  // namespace

bool KeyTakenByList(const QKeyEvent& key) {
  if (keyOfClosedList == 0 || key.key() != keyOfClosedList) return false;
  keyOfClosedList = 0;
  return true;
}

ListCombo::ListCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  // Some styles open the list over the combo, without a scroll bar and
  // ignoring the visible row count; the list view is made after this.
  setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  setItemDelegate(new RowDelegate(this));
  auto* style = new SlimArrowStyle(QApplication::style()->name());
  style->setParent(this);
  setStyle(style);
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Installed after the list's own filter, so it sees each key first.
  view()->installEventFilter(this);
}

void ListCombo::AddItem(const QString& text, std::int32_t value) {
  addItem(text, value);
}

std::int32_t ListCombo::ItemValue(int index) const {
  return itemData(index).toInt();
}

void ListCombo::showPopup() {
  const int row = QFontMetrics(font()).height() + 1;
  const int wanted = kDropDownReach - height();
  setMaxVisibleItems(std::max(1, (wanted + row - 1) / row));
  QComboBox::showPopup();
}

bool ListCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view()) {
    if (event->type() == QEvent::ShortcutOverride && view()->isVisible())
      NoteKeyOfList(static_cast<QKeyEvent*>(event)->key());
    // The press reached the list itself: nothing is left to take from the window.
    else if (event->type() == QEvent::KeyPress)
      keyOfClosedList = 0;
  }
  return QComboBox::eventFilter(watched, event);
}
