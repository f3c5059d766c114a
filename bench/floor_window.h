// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// The main window's controls (same kinds, places, sizes, font family and
// pictures) built directly on Qt widgets with nothing of the toolkit between:
// what a window of this shape costs Qt itself. It is the yardstick the program's
// figures are divided by.
class FloorWindow : public QWidget {
 public:
  static constexpr const char* kTitle = "TavrinFloor";

  FloorWindow();

  int RangeMax() const;
  void SelectRange(int rangeMax);
  // Removes the previous question's pictures and lays out a new one.
  void ShowQuestion(int mode, int firstCount, int secondCount);
  // Judges the answer box against `expected`, shows the mark and clears it again
  // (the one-second pause between is left out), empties the box and counts.
  bool Answer(int expected);
  void SetAnswerText(const QString& text);
  // Every widget in the window, Qt's inner ones (a combo's list, …) included.
  int WidgetCount() const;

 private:
  QLabel* AddPictureCopy(QLabel* templateBox, int index, const QPixmap& picture);

  QLabel* cover_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* brace_ = nullptr;
  QLabel* mark_ = nullptr;
  QLabel* firstTemplate_ = nullptr;
  QLabel* secondTemplate_ = nullptr;
  QLabel* solved_ = nullptr;
  QLabel* errors_ = nullptr;
  QLineEdit* answer_ = nullptr;
  QComboBox* range_ = nullptr;
  QPixmap fruit_;
  QPixmap markRight_;
  QPixmap markWrong_;
  std::vector<QLabel*> copies_;
  int solvedCount_ = 0;
  int errorCount_ = 0;
};
