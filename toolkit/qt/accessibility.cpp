// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "form_window.h"
#include "label.h"
#include "picture_box.h"
#include "property_checks.h"
#include "qt_text.h"
#include "toolkit/toolkit.h"
#include "window_registry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace {

// Set on a label or picture box that the program keeps from readers.
constexpr const char* kHiddenFromReaders = "tavrinHiddenFromReaders";

bool IsHiddenFromReaders(const QWidget& widget) {
  return widget.property(kHiddenFromReaders).toBool();
}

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
    if (widget()->accessibleName().isEmpty() || IsHiddenFromReaders(*widget()))
      state.invisible = true;
    return state;
  }
};

// Static text, which readers read in a window as it opens, unless the program
// keeps it from them.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (IsHiddenFromReaders(*widget())) state.invisible = true;
    return state;
  }
};

// A list's name: Qt gives readers a list's selected item as its name and the
// labels that name it by their relation, which a QLabel whose buddy the list is
// makes; readers then say the label in place of the name, and so the label
// carries both, the name and the item ("范围 1～5分"), as a page's list is
// read. This label is never shown and is no control: it has no object name.
class ListNameLabel : public QLabel {
 public:
  explicit ListNameLabel(QComboBox& list) : QLabel(list.parentWidget()), list_(&list) {
    setVisible(false);
    setBuddy(&list);
    connect(&list, &QComboBox::currentTextChanged, this, [this] { Update(); });
    // It is the list's and goes with it.
    connect(&list, &QObject::destroyed, this, &QObject::deleteLater);
  }

  void SetName(const QString& name) {
    name_ = name;
    Update();
  }

 private:
  void Update() {
    const QString item = list_->currentText();
    setText(item.isEmpty() ? name_ : name_ + QLatin1Char(' ') + item);
  }

  QComboBox* list_;
  QString name_;
};

void NameList(QComboBox& list, const QString& name) {
  ListNameLabel* label = nullptr;
  for (QLabel* sibling : list.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (sibling->buddy() == &list) label = static_cast<ListNameLabel*>(sibling);
  }
  if (name.isEmpty()) {
    delete label;
    return;
  }
  if (label == nullptr) label = new ListNameLabel(list);
  label->SetName(name);
}

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  // Readers speak a notification as it shows, and a dialog's static texts as
  // it opens; an alert or a filler they pass over.
  if (auto* announcement = dynamic_cast<Announcement*>(object))
    return new QAccessibleWidget(announcement, QAccessible::Notification);
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
  if (auto* picture = dynamic_cast<PictureBox*>(object)) return new PictureAccessible(picture);
  if (auto* label = dynamic_cast<Label*>(object)) return new LabelAccessible(label);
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
  QWidget& widget = WidgetOrFail(ref);
  if (auto* label = dynamic_cast<Label*>(&widget)) {
    label->SetSpokenName(ToQString(name));
    return;
  }
  if (auto* list = qobject_cast<QComboBox*>(&widget)) NameList(*list, ToQString(name));
  widget.setAccessibleName(ToQString(name));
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

void SetHiddenFromReaders(ControlRef ref, bool hidden) {
  const Target target = LoadedWindows().ResolveOrFail(ref);
  CheckReaderHiddenTarget(target.Design());
  QWidget& widget = *target.control->widget;
  if (IsHiddenFromReaders(widget) == hidden) return;
  widget.setProperty(kHiddenFromReaders, hidden);
  QAccessible::State changed;
  changed.invisible = true;
  QAccessibleStateChangeEvent event(&widget, changed);
  QAccessible::updateAccessibility(&event);
}
