/*
 * Keeps the program's loaded windows in load order, finds windows and controls by id, and runs the
 * handlers a form binds to events. RaiseEvent opens a DispatchScope and records the widget whose
 * event is being handled. While any dispatch is open, the widgets of unloaded windows, and
 * controls disposed during their own event, wait in a doomed list instead of being deleted. When
 * the outermost scope closes, or a window is unloaded with no dispatch open, ReleaseDoomed hands
 * them to deleteLater. Unloading the last window exits the loop given to SetMessageLoop.
 */
#include "ui/window_registry.h"

#include "ui/form_rows.h"
#include "ui/form_window.h"
#include "ui/toolkit.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// The vector owns every LoadedWindow, in load order; LatestShownWindow walks it backwards to find
// the newest shown window.
std::vector<std::unique_ptr<LoadedWindow>>& Windows() {
  static std::vector<std::unique_ptr<LoadedWindow>> windows;
  return windows;
}

// Each call to NextCopyId hands out the next value from here, so copy ids are never reused while
// the program runs.
std::int32_t nextCopyId = kFirstCopyId;
// The number of live DispatchScope objects; while it is above zero, doomed widgets are only
// collected, not released.
int dispatchDepth = 0;
// Null until SetMessageLoop is called; UnloadWindow exits it only when it has been set.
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
    // A QPointer turns null once its widget is gone. Disposing an ancestor of a widget that is
    // handling an event is deferred too.
    return source == widget || (source != nullptr && widget->isAncestorOf(source));
  });
}

// deleteLater from here keeps a widget alive until the Qt event that is being
// delivered to it (if any) has been handled.
void ReleaseDoomed() {
  // Taking the list and then clearing it leaves Doomed() empty and in a defined state, because a
  // moved-from vector is not guaranteed to be empty.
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
  // Only the outermost scope releases. For a handler that raises a nested event, the depth goes 1,
  // 2, 1, 0, and release happens at 0.
  if (--dispatchDepth == 0) ReleaseDoomed();
}

LoadedWindow* FindLoadedWindow(std::int32_t id) {
  for (const auto& window : Windows()) {
    if (window->id == id) return window.get();
  }
  return nullptr;
}

LoadedWindow& AddLoadedWindow(std::unique_ptr<LoadedWindow> window) {
  Windows().push_back(std::move(window));
  return *Windows().back();
}

bool AnyWindowLoaded() {
  return !Windows().empty();
}

LoadedWindow* LatestShownWindow() {
  for (auto it = Windows().rbegin(); it != Windows().rend(); ++it) {
    if ((*it)->widget->isVisible()) return it->get();
  }
  return nullptr;
}

ControlEntry* FindControl(LoadedWindow& window, std::int32_t id) {
  for (ControlEntry& entry : window.controls) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

ControlEntry* FindControl(LoadedWindow& window, const QObject* widget) {
  for (ControlEntry& entry : window.controls) {
    if (entry.widget == widget) return &entry;
  }
  return nullptr;
}

LoadedWindow& LoadedWindowOrFail(std::int32_t id) {
  LoadedWindow* window = FindLoadedWindow(id);
  if (window == nullptr) RuntimeError(RuntimeErrorCode::kWindowNotLoaded, "窗口未载入");
  return *window;
}

Target ResolveOrFail(ControlRef ref) {
  LoadedWindow& window = LoadedWindowOrFail(ref.window);
  // A reference whose control equals the window's id names the window itself, so the Target's
  // control is null.
  if (ref.control == window.id) return {&window, nullptr};
  ControlEntry* control = FindControl(window, ref.control);
  if (control == nullptr) RuntimeError(RuntimeErrorCode::kNone, "未找到指定的组件");
  return {&window, control};
}

QWidget& WidgetOrFail(ControlRef ref) {
  const Target target = ResolveOrFail(ref);
  if (target.control != nullptr) return *target.control->widget;
  return *target.window->widget;
}

std::int32_t NextCopyId() {
  return nextCopyId++;
}

void RaiseEvent(LoadedWindow& window, std::int32_t control, Event event, int keyCode) {
  const Handler handler = FindHandler(window.form, control, event);
  if (handler == nullptr) return;
  QWidget* source = window.widget;
  if (control != window.id) source = FindControl(window, control)->widget;
  // Locals are destroyed in reverse order, so the source is popped before the dispatch scope ends
  // and releases doomed widgets.
  const DispatchScope dispatch;
  const EventSourceScope sourceScope(source);
  handler(EventArgs{{window.id, control}, keyCode});
}

void UnloadWindow(LoadedWindow& window) {
  // The flag makes repeated calls no-ops, including calls made from this window's own
  // will-be-destroyed handler.
  if (window.closing) return;
  window.closing = true;
  // The event is raised while the window is still registered, so its handler can still resolve the
  // window and its controls.
  RaiseEvent(window, window.id, Event::kWillBeDestroyed);

  FormWindow* widget = window.widget;
  widget->Detach();
  // A closed window no longer answers to its name while it waits to be deleted.
  widget->setObjectName(QString());
  if (window.modalLoop != nullptr) window.modalLoop->quit();
  auto& windows = Windows();
  // Erasing destroys the LoadedWindow, so `window` must not be used after this; the steps below
  // use only the saved widget pointer.
  windows.erase(std::find_if(windows.begin(), windows.end(),
                             [&window](const auto& loaded) { return loaded.get() == &window; }));

  Doomed().emplace_back(widget);
  // Outside any dispatch, the widget is handed to deleteLater at once.
  if (dispatchDepth == 0) ReleaseDoomed();
  if (windows.empty() && messageLoop != nullptr) messageLoop->exit(0);
}

void DisposeControlWidget(QWidget* widget) {
  if (!IsEventSource(widget)) {
    delete widget;
    return;
  }
  // A source widget is handled only inside RaiseEvent's DispatchScope, so the widget is hidden now
  // and released when that scope unwinds to depth 0.
  widget->hide();
  Doomed().emplace_back(widget);
}

void SetMessageLoop(QEventLoop* loop) {
  messageLoop = loop;
}
