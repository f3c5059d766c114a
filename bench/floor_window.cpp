// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_window.h"

#include "assets/pictures.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <cmath>
#include <string_view>

namespace {

// Each fruit copy is 28 px wide and 64 px high. Copies sit kStep apart across and kRowStep apart
// down, with kPerRow copies to a row. So index 19 of a group, its twentieth copy, starts a second
// row at the template's x and 30 px lower.
constexpr int kStep = 27;
constexpr int kRowStep = 30;
constexpr int kPerRow = 19;
// The second group starts kGroupGap to the right of the first group's last copy. kInset is taken
// off the right edge when the cover and brace are stretched, and added back when the total is
// centred.
constexpr int kGroupGap = 50;
constexpr int kInset = 8;

const QColor kGreen(128, 224, 0);

// The same faces the program asks for.
QFont Font(int pixelHeight, bool bold = false, bool italic = false) {
  // Worked out once, on the first call, and shared by every font after that. Only the installed
  // families are kept, in this order. If neither is installed, the font keeps Qt's default family.
  static const QStringList families = [] {
    QStringList found;
    for (const char* family : {"Noto Sans Mono CJK SC", "Noto Sans CJK SC"}) {
      if (QFontDatabase::families().contains(QLatin1String(family))) found << family;
    }
    return found;
  }();
  QFont font;
  if (!families.isEmpty()) font.setFamilies(families);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The image format is detected from the bytes themselves. Bytes that do not decode leave a null
// pixmap, which PictureLabel then never sets.
QPixmap Pixmap(std::string_view bytes) {
  QPixmap pixmap;
  pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                      static_cast<uint>(bytes.size()));
  return pixmap;
}

// An invalid colour, such as a default-constructed `{}`, leaves the label transparent. Only a
// valid colour turns on filling the Window role.
QLabel* TextLabel(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
                  const QColor& background, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(font);
  label->setAlignment(align);
  if (background.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
  }
  return label;
}

// Scaled contents stretch the picture to `place`, whatever the picture's own size.
QLabel* PictureLabel(QWidget* parent, const QPixmap& picture, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  label->setScaledContents(true);
  if (!picture.isNull()) label->setPixmap(picture);
  return label;
}

// Not auto-default, so no button takes on the role of default button for Return.
QPushButton* Button(QWidget* parent, const QString& text, const QRect& place, int pixelHeight) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(place);
  button->setFont(Font(pixelHeight));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The three pictures are decoded once here. `fruit_` is reused for every copy of every question.
FloorWindow::FloorWindow()
    : fruit_(Pixmap(TemplatePicture())),
      markRight_(Pixmap(MarkRight())),
      markWrong_(Pixmap(MarkWrong())) {
  setWindowTitle(QString::fromLatin1(kTitle));
  setFixedSize(604, 488);
  const Qt::Alignment centred = Qt::AlignCenter;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

  // Siblings created later lie above earlier ones: bottom-most first.
  TextLabel(this, {}, {-8, 0, 616, 155}, Font(37), Qt::white, centred);
  // The range list, hint, counters and three buttons are children of the group, so their geometry
  // is relative to it.
  auto* group = new QGroupBox(QStringLiteral("一年级上册拆分20以内"), this);
  group->setGeometry(8, 262, 592, 88);
  group->setFont(Font(19));
  PictureLabel(this, Pixmap(BannerPicture()), {-12, 352, 620, 104});
  // The templates only mark where each group of copies starts. They are hidden at the end of the
  // constructor, and copies are placed from their positions.
  firstTemplate_ = PictureLabel(this, fruit_, {8, 8, 28, 64});
  secondTemplate_ = PictureLabel(this, fruit_, {112, 8, 28, 64});
  TextLabel(this, QStringLiteral("="), {216, 193, 40, 40}, Font(56), {}, centred);
  answer_ = new QLineEdit(this);
  answer_->setGeometry(264, 177, 72, 63);
  answer_->setFont(Font(56));
  answer_->setMaxLength(2);
  answer_->setAlignment(Qt::AlignCenter);
  TextLabel(this, QStringLiteral("得数"), {96, 185, 112, 56}, Font(56), {}, left);
  mark_ = PictureLabel(this, {}, {456, 157, 72, 79});
  Button(this, QStringLiteral("判断"), {368, 173, 80, 64}, 35);
  brace_ = PictureLabel(this, Pixmap(BracePicture()), {8, 72, 492, 32});
  total_ =
      TextLabel(this, QStringLiteral("总数"), {224, 111, 64, 40}, Font(37), Qt::white, centred);
  // The brace, total and cover are created after the templates. Copies are stacked under a
  // template, so these three stay above every copy: the cover hides the first group when it is
  // shown.
  cover_ = TextLabel(this, QStringLiteral(" ？"), {8, 8, 40, 64}, Font(37), kGreen, centred);
  TextLabel(this, QStringLiteral("优惠多多,淘宝券可领多多"), {0, 456, 608, 32},
            Font(29, true, true), kGreen, centred);

  range_ = new QComboBox(group);
  range_->setGeometry(45, 24, 90, 20);
  range_->setFont(Font(19));
  // Sixteen entries, for 5 to 20, each carrying its value as item data. An entry's index is
  // therefore its value minus 5.
  for (int value = 5; value <= 20; ++value)
    range_->addItem(QStringLiteral("1～%1分").arg(value), value);
  TextLabel(group, QStringLiteral("范围"), {6, 24, 40, 24}, Font(19), {}, left);
  TextLabel(group, QStringLiteral("提示：按回车或点判断"), {143, 24, 199, 24}, Font(19), {}, left);
  Button(group, QStringLiteral("归零"), {270, 51, 81, 29}, 19);
  solved_ = TextLabel(group, QStringLiteral("0"), {417, 24, 53, 24}, Font(19), {}, centred);
  TextLabel(group, QStringLiteral("总题数："), {353, 24, 74, 24}, Font(19), {}, left);
  Button(group, QStringLiteral("关于"), {360, 51, 81, 29}, 19);
  Button(group, QStringLiteral("换种水果"), {172, 51, 90, 30}, 19);
  TextLabel(group, QStringLiteral("错次数："), {476, 24, 70, 24}, Font(19), {}, left);
  errors_ = TextLabel(group, QStringLiteral("0"), {537, 24, 53, 24}, Font(19), {}, centred);

  firstTemplate_->hide();
  secondTemplate_->hide();
  answer_->setFocus();
}

// Reads the item data rather than the text, giving a value from 5 to 20.
int FloorWindow::RangeMax() const {
  return range_->currentData().toInt();
}

// Expects a value from 5 to 20. For example, 20 selects index 15.
void FloorWindow::SelectRange(int rangeMax) {
  range_->setCurrentIndex(rangeMax - 5);
}

// The copy is owned by the window and recorded in `copies_`, so the next question deletes it. For
// index 3 of a template at (8, 8), the copy goes to x = 8 + 3·27 = 89, y = 8.
QLabel* FloorWindow::AddPictureCopy(QLabel* templateBox, int index, const QPixmap& picture) {
  auto* copy = new QLabel(this);
  copy->setScaledContents(true);
  copy->setPixmap(picture);
  copy->setGeometry(templateBox->x() + (index % kPerRow) * kStep,
                    templateBox->y() + (index / kPerRow) * kRowStep, 28, 64);
  copy->stackUnder(templateBox);
  copy->show();
  copies_.push_back(copy);
  return copy;
}

// Example with (0, 2, 3): the first copies go at x 8 and 35, and the cover is widened to 35 + 28 −
// 8 = 55. The second template moves to 85, with copies at 85, 112 and 139. The brace becomes 159
// wide, and the 64-px total "5" moves to x = (159 − 64) / 2 + 8 = 55. Mode 0 hides the brace,
// cover and total, but they are still sized.
void FloorWindow::ShowQuestion(int mode, int firstCount, int secondCount) {
  for (QLabel* copy : copies_) delete copy;
  copies_.clear();
  const bool brace = mode != 0;
  brace_->setVisible(brace);
  cover_->setVisible(brace);
  total_->setVisible(brace);
  QLabel* last = nullptr;
  for (int i = 0; i < firstCount; ++i) {
    last = AddPictureCopy(firstTemplate_, i, fruit_);
    cover_->resize(last->x() + last->width() - kInset, cover_->height());
  }
  // Relies on `firstCount` being at least one, so that `last` holds the first group's final copy.
  secondTemplate_->move(last->x() + kGroupGap, secondTemplate_->y());
  for (int j = 0; j < secondCount; ++j) {
    last = AddPictureCopy(secondTemplate_, j, fruit_);
    brace_->resize(last->x() + last->width() - kInset, brace_->height());
  }
  total_->setText(QString::number(firstCount + secondCount));
  total_->move((brace_->width() - total_->width()) / 2 + kInset, total_->y());
}

// `toInt` gives 0 for text that is not a number, so an empty box is judged as the answer 0.
bool FloorWindow::Answer(int expected) {
  const bool right = answer_->text().toInt() == expected;
  mark_->setPixmap(right ? markRight_ : markWrong_);
  mark_->clear();
  answer_->clear();
  answer_->setFocus();
  if (right) {
    solved_->setText(QString::number(++solvedCount_));
  } else {
    errors_->setText(QString::number(++errorCount_));
  }
  return right;
}

void FloorWindow::SetAnswerText(const QString& text) {
  answer_->setText(text);
}

// The search is recursive, so it counts the fruit copies and the group's children as well as
// direct children.
int FloorWindow::WidgetCount() const {
  return static_cast<int>(findChildren<QWidget*>().size());
}
