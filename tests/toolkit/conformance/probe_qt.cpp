// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The probes on the Qt binding: the widgets it shows, reached through its
// inspection face, and input through Qt Test.

#include "probe.h"

#include "toolkit/toolkit.h"
#include "toolkit_testing/qt_widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Key codes as the toolkit reports them, for the keys the rows press.
Qt::Key QtKeyOf(int keyCode) {
  if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z')) {
    return static_cast<Qt::Key>(keyCode);
  }
  switch (keyCode) {
    case 8:
      return Qt::Key_Backspace;
    case 9:
      return Qt::Key_Tab;
    case 13:
      return Qt::Key_Return;
    case 27:
      return Qt::Key_Escape;
    case 32:
      return Qt::Key_Space;
    default:
      return Qt::Key_unknown;
  }
}

}  // namespace

void PostClick(ControlRef control) {
  const QPointer<QWidget> widget = &WidgetOf(control);
  QTimer::singleShot(0, qApp, [widget] {
    if (widget != nullptr) QTest::mouseClick(widget, Qt::LeftButton);
  });
}

void PostKey(ControlRef control, int keyCode) {
  const QPointer<QWidget> widget = &WidgetOf(control);
  const Qt::Key key = QtKeyOf(keyCode);
  QTimer::singleShot(0, qApp, [widget, key] {
    if (widget != nullptr) QTest::keyClick(widget, key);
  });
}

// The binding lays a child named after the control over it while it announces.
std::string AnnouncedText(ControlRef control) {
  const QWidget& widget = WidgetOf(control);
  const auto* announcement = widget.parentWidget()->findChild<QWidget*>(
      widget.objectName() + QStringLiteral("_announcement"), Qt::FindDirectChildrenOnly);
  if (announcement == nullptr || announcement->isHidden()) return {};
  return announcement->accessibleName().toStdString();
}

int NoticesInWindow(std::int32_t windowId) {
  int count = 0;
  for (const QWidget* child : WidgetOf({windowId, windowId}).findChildren<QWidget*>()) {
    if (child->objectName().endsWith(QStringLiteral("_announcement")) && !child->isHidden()) {
      ++count;
    }
  }
  return count;
}

bool IsFrontWindow(std::int32_t windowId) {
  if (!IsWindowLoaded(static_cast<WindowId>(windowId))) return false;
  return QApplication::activeWindow() == &WidgetOf({windowId, windowId});
}

bool ShowsPicture(ControlRef pictureBox) {
  return !PictureOf(pictureBox).isNull();
}

bool HiddenFromReaders(ControlRef control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&WidgetOf(control));
  return accessible != nullptr && accessible->state().invisible;
}
