#pragma once

#include "ui/form.h"
#include "ui/ids.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FormWindow;
class QEventLoop;

// The loaded windows of the program and their controls, in the order the tag
// lookup walks them.

struct ControlEntry {
  std::int32_t id;
  const PlaceRow* design;  // a copy shares the row of the control it was made from
  QWidget* widget;
  std::string tag;
};

struct LoadedWindow {
  Form form;
  std::int32_t id = 0;
  FormWindow* widget = nullptr;
  std::vector<ControlEntry> controls;
  std::string tag;
  QEventLoop* modalLoop = nullptr;  // set while LoadWindowModal waits for it
  bool closing = false;
};

LoadedWindow* FindLoadedWindow(std::int32_t id);
LoadedWindow& AddLoadedWindow(std::unique_ptr<LoadedWindow> window);
bool AnyWindowLoaded();
// The most recently loaded window that is on screen, if any.
LoadedWindow* LatestShownWindow();

ControlEntry* FindControl(LoadedWindow& window, std::int32_t id);
ControlEntry* FindControl(LoadedWindow& window, const QObject* widget);

// A control, or the window itself when `control` is null.
struct Target {
  LoadedWindow* window;
  ControlEntry* control;
};
// A window that is not loaded, or a control it does not hold, is fatal.
Target ResolveOrFail(ControlRef ref);
// The widget a reference names: a control's, or the window's own.
QWidget& WidgetOrFail(ControlRef ref);
LoadedWindow& LoadedWindowOrFail(std::int32_t id);

std::int32_t NextCopyId();

// Runs the handler the form binds to (control, event), if there is one.
void RaiseEvent(LoadedWindow& window, std::int32_t control, Event event, int keyCode = 0);

// Raises will-be-destroyed and forgets the window; its widgets go away once no
// handler runs any more. Ends the message loop when it was the last window.
void UnloadWindow(LoadedWindow& window);

// Deletes a control's widget now, or, while one of its own events is being
// handled, hides it and deletes it once that is over.
void DisposeControlWidget(QWidget* widget);

// Marks a stretch in which handlers may be running or nested event loops
// dispatching, so that closed windows are not deleted under them.
class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

// The loop of RunMessageLoop, ended when the last window is unloaded.
void SetMessageLoop(QEventLoop* loop);
