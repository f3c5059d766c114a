// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "form_window.h"
#include "label.h"
#include "picture_box.h"
#include "qt_text.h"
#include "toolkit/toolkit.h"
#include "window_registry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// An alert that screen readers speak as it appears, laid over the control it
// speaks for; it draws nothing and lets the mouse through.
class Announcement : public QWidget {
 public:
  explicit Announcement(QWidget& control) : QWidget(control.parentWidget()) {
    setObjectName(control.objectName() + QStringLiteral("_announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // It is the control's and goes with it.
    connect(&control, &QObject::destroyed, this, [this] {
      hide();
      deleteLater();
    });
  }
};

// Readers tell an application's main window (frame) from its dialogs by role;
// a plain widget would be a filler.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QAccessible::Role role() const override {
    return widget()->isModal() ? QAccessible::Dialog : QAccessible::Window;
  }
};

// A picture rather than a filler, which readers pass over; one without a name
// (a covered group, an empty mark box) tells them nothing and stays out of
// their way.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->accessibleName().isEmpty()) state.invisible = true;
    return state;
  }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  // Readers speak a notification as it shows, and a dialog's static texts as
  // it opens; an alert or a filler they pass over.
  if (auto* announcement = dynamic_cast<Announcement*>(object))
    return new QAccessibleWidget(announcement, QAccessible::Notification);
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
  if (auto* picture = dynamic_cast<PictureBox*>(object)) return new PictureAccessible(picture);
  if (auto* label = dynamic_cast<Label*>(object))
    return new QAccessibleWidget(label, QAccessible::StaticText);
  return nullptr;
}

Announcement* AnnouncementOf(QWidget& control) {
  const QString name = control.objectName() + QStringLiteral("_announcement");
  for (QObject* child : control.parentWidget()->children()) {
    if (auto* announcement = dynamic_cast<Announcement*>(child);
        announcement != nullptr && announcement->objectName() == name)
      return announcement;
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleFor);
    return true;
  }();
  (void)installed;
}

void SetAccessibleName(ControlRef ref, std::string_view name) {
  WidgetOrFail(ref).setAccessibleName(ToQString(name));
}

void SetAccessibleDescription(ControlRef ref, std::string_view description) {
  WidgetOrFail(ref).setAccessibleDescription(ToQString(description));
}

void Announce(ControlRef ref, std::string_view text) {
  QWidget& control = *LoadedWindows().ControlOrFail(ref).control->widget;
  Announcement* announcement = AnnouncementOf(control);
  if (text.empty()) {
    if (announcement != nullptr) announcement->hide();
    return;
  }
  if (announcement == nullptr) announcement = new Announcement(control);
  // Readers speak an alert when it starts showing, so a second announcement
  // hides the first.
  announcement->hide();
  announcement->setAccessibleName(ToQString(text));
  announcement->setGeometry(control.geometry());
  announcement->raise();
  announcement->show();
}
