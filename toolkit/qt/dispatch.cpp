// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatch.h"

#include "form_rows.h"
#include "window_registry.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

int dispatchDepth = 0;
QEventLoop* messageLoop = nullptr;

// Widgets whose events are being handled right now, innermost last.
std::vector<QPointer<QWidget>>& EventSources() {
  static std::vector<QPointer<QWidget>> sources;
  return sources;
}

// Widgets that wait until no handler runs before they are deleted.
std::vector<QPointer<QWidget>>& Doomed() {
  static std::vector<QPointer<QWidget>> doomed;
  return doomed;
}

bool IsEventSource(const QWidget* widget) {
  return std::any_of(EventSources().begin(), EventSources().end(), [widget](const auto& source) {
    return source == widget || (source != nullptr && widget->isAncestorOf(source));
  });
}

// deleteLater from here keeps a widget alive until the Qt event that is being
// delivered to it (if any) has been handled.
void ReleaseDoomed() {
  auto doomed = std::move(Doomed());
  Doomed().clear();
  for (const auto& widget : doomed) {
    if (widget != nullptr) widget->deleteLater();
  }
}

class EventSourceScope {
 public:
  explicit EventSourceScope(QWidget* source) { EventSources().emplace_back(source); }
  ~EventSourceScope() { EventSources().pop_back(); }
  EventSourceScope(const EventSourceScope&) = delete;
  EventSourceScope& operator=(const EventSourceScope&) = delete;
};

}  // namespace

DispatchScope::DispatchScope() {
  ++dispatchDepth;
}

DispatchScope::~DispatchScope() {
  if (--dispatchDepth == 0) ReleaseDoomed();
}

void RaiseEvent(LoadedWindow& window, std::int32_t control, Event event, int keyCode) {
  const Handler handler = FindHandler(window.form, control, event);
  if (handler == nullptr) return;
  // Only a control can be deleted under its own event; a window's widget always waits.
  QWidget* source = control != window.id ? Registry::FindControl(window, control)->widget : nullptr;
  const DispatchScope dispatch;
  const EventSourceScope sourceScope(source);
  handler(EventArgs{{window.id, control}, keyCode});
}

void DisposeControlWidget(QWidget* widget) {
  if (!IsEventSource(widget)) {
    delete widget;
    return;
  }
  widget->hide();
  Doomed().emplace_back(widget);
}

void DisposeWindowWidget(QWidget* widget) {
  Doomed().emplace_back(widget);
  if (dispatchDepth == 0) ReleaseDoomed();
}

void SetMessageLoop(QEventLoop* loop) {
  messageLoop = loop;
}

void EndMessageLoop() {
  if (messageLoop != nullptr) messageLoop->exit(0);
}
