// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "accessibility.h"
#include "binding_errors.h"
#include "centring.h"
#include "control_factory.h"
#include "dispatch.h"
#include "form_window.h"
#include "look.h"
#include "qt_text.h"
#include "tab_order.h"
#include "title_bar.h"
#include "toolkit/toolkit.h"
#include "window_registry.h"
#include "x11_transient.h"

#include <QApplication>
#include <QByteArray>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtGlobal>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// Frame sizes are known only once a window is on screen; another window of the
// program tells them before this one is shown.
QMargins KnownFrameMargins() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (dynamic_cast<FormWindow*>(widget) != nullptr && widget->isVisible())
      return FrameMargins(*widget);
  }
  return {};
}

FormWindow* CreateWindowWidget(LoadedWindow& record) {
  const WindowRow& row = record.form.window;
  auto* window = new FormWindow(record);
  window->setObjectName(ToQString(row.name));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (row.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  // The program draws the caption bar itself there: no decoration by Qt or
  // by the compositor on top of it. Qt drops the frameless hint beside any
  // button hint.
  if (ClientDrawsTitleBar()) flags = Qt::Window | Qt::FramelessWindowHint;
  window->setWindowFlags(flags);
  window->setWindowTitle(ToQString(row.caption));
  window->SetClientSize(row.clientWidth, row.clientHeight);
  window->SetBackground(ColorFor(row.background, window->palette().color(QPalette::Window)));
  return window;
}

void CreateControls(LoadedWindow& record) {
  std::map<std::int32_t, QWidget*> widgets;
  for (const PlaceRow& place : record.form.places) {
    // Parents are listed before their children (checked with the form).
    QWidget* parent = place.parent == 0 ? &record.widget->Client() : widgets.at(place.parent);
    QWidget* control = CreateControl(record.form, place, parent);
    control->setObjectName(ToQString(place.name));
    record.widget->Adopt(control, place.id, place.kind);
    record.controls.push_back(ControlEntry{{place.id, &place, {}}, control});
    widgets[place.id] = control;
  }
}

// z 1 is topmost among siblings: raising the others first leaves it on top.
void StackByZ(const LoadedWindow& record) {
  std::vector<const ControlEntry*> order;
  for (const ControlEntry& entry : record.controls) order.push_back(&entry);
  std::stable_sort(order.begin(), order.end(), [](const ControlEntry* a, const ControlEntry* b) {
    return a->design->z > b->design->z;
  });
  for (const ControlEntry* entry : order) entry->widget->raise();
}

// Tab follows the screen (tab_order.h).
void ChainTabStops(const LoadedWindow& record) {
  std::vector<QWidget*> stops;
  std::vector<TabStopBox> boxes;
  const QWidget& client = record.widget->Client();
  for (const ControlEntry& entry : record.controls) {
    if (!entry.design->tabStop) continue;
    const QPoint at = entry.widget->mapTo(&client, QPoint());
    stops.push_back(entry.widget);
    boxes.push_back({at.x(), at.y(), entry.widget->width(), entry.widget->height()});
  }
  QWidget* previous = nullptr;
  for (const std::size_t stop : ScreenTabOrder(boxes)) {
    if (previous != nullptr) QWidget::setTabOrder(previous, stops[stop]);
    previous = stops[stop];
  }
}

// Creates the window and raises its created event; null when the handler
// closed it again.
LoadedWindow* Load(const Form& form) {
  CheckFormOrFail(form, !LoadedWindows().Any());
  // The program ends when RunMessageLoop sees no window left, not by Qt's rule.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallAccessibleRoles();

  LoadedWindow& record = LoadedWindows().Add(form);
  record.widget = CreateWindowWidget(record);
  CreateControls(record);
  StackByZ(record);
  ChainTabStops(record);
  for (const ControlEntry& entry : record.controls) entry.widget->setVisible(entry.design->visible);

  const std::int32_t id = record.id;
  const QPointer<FormWindow> widget = record.widget;
  RaiseEvent(record, id, Event::kCreated);
  LoadedWindow* loaded = LoadedWindows().Find(id);
  if (loaded == nullptr || loaded->widget != widget) return nullptr;
  loaded->widget->CentreUntilFramed(KnownFrameMargins());
  return loaded;
}

// Qt learns of an activation from the window system, on some platforms only
// after the caller has moved on; the program expects the window active (and
// its focus control focused) as soon as it has been loaded or returned to.
// A Wayland compositor alone decides which window has the keyboard, and Qt
// 6.4's Wayland plugin crashes painting the cursor of a window forced active
// without an input seat.
void Activate(QWidget& window) {
  window.activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  if (!ClientDrawsTitleBar()) QApplication::setActiveWindow(&window);
#endif
}

void Present(FormWindow& window) {
  window.show();
  window.CentreIfFramed();
  Activate(window);
}

// The most recently loaded window that is on screen, if any.
LoadedWindow* LatestShownWindow() {
  const auto& windows = LoadedWindows().All();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->widget->isVisible()) return it->get();
  }
  return nullptr;
}

// The window to return to after a modal one: the one active before it, or the
// most recently loaded one still shown.
QWidget* WindowToReturnTo(QWidget* previouslyActive) {
  if (previouslyActive != nullptr && previouslyActive->isVisible()) return previouslyActive;
  LoadedWindow* latest = LatestShownWindow();
  return latest != nullptr ? latest->widget : nullptr;
}

// Makes a modal window transient for the one it was opened from, so that no
// window manager or compositor stacks that one over it. The window system
// learns it as the window is first shown, so it is set before.
void StayAbove(QWidget& modal, QWidget* owner) {
  if (owner == nullptr || owner == &modal) return;
  modal.winId();
  owner->winId();
  if (QWindow* handle = modal.windowHandle()) handle->setTransientParent(owner->windowHandle());
}

// A window loaded already is raised and given the keyboard, with nothing
// raised again and nothing waited for.
bool RaiseIfLoaded(const Form& form) {
  LoadedWindow* loaded = LoadedWindows().Find(static_cast<std::int32_t>(form.window.id));
  if (loaded == nullptr) return false;
  loaded->widget->raise();
  Present(*loaded->widget);
  return true;
}

}  // namespace

void LoadWindow(const Form& form) {
  if (RaiseIfLoaded(form)) return;
  if (LoadedWindow* loaded = Load(form)) Present(*loaded->widget);
}

void LoadWindowModal(const Form& form) {
  if (RaiseIfLoaded(form)) return;
  const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
  LoadedWindow* loaded = Load(form);
  if (loaded == nullptr) return;
  const std::int32_t id = loaded->id;
  loaded->widget->setWindowModality(Qt::ApplicationModal);
  QWidget* owner = WindowToReturnTo(previouslyActive);
  StayAbove(*loaded->widget, owner);
  Present(*loaded->widget);
  if (owner != nullptr && owner != loaded->widget) KeepTransientOnX11(*loaded->widget, *owner);
  loaded = LoadedWindows().Find(id);
  if (loaded == nullptr) return;

  const DispatchScope dispatch;
  QEventLoop loop;
  loaded->modalLoop = &loop;
  loop.exec();  // quit by UnloadWindow
  if (QWidget* back = WindowToReturnTo(previouslyActive)) Activate(*back);
}
