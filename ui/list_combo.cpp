#include "ui/list_combo.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyledItemDelegate>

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

}  // namespace

ListCombo::ListCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  // Some styles open the list over the combo, without a scroll bar and
  // ignoring the visible row count; the list view is made after this.
  setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  setItemDelegate(new RowDelegate(this));
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
