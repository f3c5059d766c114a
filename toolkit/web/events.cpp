// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "events.h"

#include "answer_text.h"
#include "fit.h"
#include "form_rows.h"
#include "modal_tab.h"
#include "platform_wait.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <string>

using emscripten::val;

namespace {

// What the listeners queue: [window, control, kind, key code]. The listeners
// take the kinds from here.
enum PageEvent : int {
  kKey,
  kClick,
  kPress,
  kSelect,
  kLeave,  // the answer box lost the focus
  kClose,  // Escape or the close button of a window; window 0: the topmost one
  kResize,
};

// EM_JS names its functions with a '$'; its JavaScript is no C++ to format.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

// The listeners. A press acts on the press itself, but a finger's press gives
// the page no permission yet to open a tab, so touch presses are queued as the
// finger lifts. A press on anything that takes no focus keeps the focus where it
// is, as on the desktop. Typed text that the answer box refuses never reaches it.
// What an input method composes cannot be refused as it goes, so once the
// composition ends the box gets the text around it back with the composed
// characters it takes, as many as fit, and the caret after them: what typing
// them would have left. An engine that reports the committed text's input only
// after the composition's end gets the same text set again then.
// clang-format off
EM_JS(void, InstallPageListeners, (const char* typedChars, int keyKind, int clickKind,
                                   int pressKind, int selectKind, int leaveKind, int closeKind,
                                   int resizeKind), {
  var accepted = UTF8ToString(typedChars);
  var queue = Module["tavrinQueue"] = [];
  Module["tavrinWake"] = null;
  function push(w, c, kind, key) {
    queue.push([w, c, kind, key]);
    var wake = Module["tavrinWake"];
    if (wake) { Module["tavrinWake"] = null; wake(); }
  }
  function control(e) { return e.target.closest ? e.target.closest("[data-c]") : null; }
  function send(e, kind, key) {
    var c = control(e);
    if (c) push(+c.dataset.w, +c.dataset.c, kind, key || 0);
  }
  function windowOf(e) {
    var w = e.target.closest ? e.target.closest(".tv-window") : null;
    return w ? +w.dataset.w : 0;
  }
  document.addEventListener("keydown", function(e) {
    // Whoever types on a control is with it (accessibility.cpp).
    if (e.target.dataset) delete e.target.dataset.padKeyed;
    var key = e.key === "Enter" ? 13 : e.key === "Escape" ? 27 : e.keyCode;
    // Return or keypad Enter held on a button presses it once, as Space does.
    if (key === 13 && e.repeat && e.target.tagName === "BUTTON") e.preventDefault();
    // A key pressed while the focus was held was pressed on the page, and gave
    // the keyboard to the control that was to get it on its way.
    var held = e.target === document.body ? control({target: document.activeElement}) : null;
    if (held) push(+held.dataset.w, +held.dataset.c, keyKind, key);
    else send(e, keyKind, key);
    // Plain Escape closes the window once its key event has been handled.
    if (key === 27 && !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      push(held ? +held.dataset.w : windowOf(e), 0, closeKind, 0);
    }
  });
  document.addEventListener("click", function(e) {
    var key = e.target.closest ? e.target.closest("[data-pad-key]") : null;
    if (key) { padKey(key); return; }
    var close = e.target.closest ? e.target.closest("[data-close]") : null;
    if (close) { push(+close.dataset.close, 0, closeKind, 0); return; }
    if (e.target.closest && e.target.closest("button[data-c]")) send(e, clickKind);
  });
  document.addEventListener("pointerdown", function(e) {
    if (e.button !== 0) return;
    var c = control(e);
    if (!c || !/^(BUTTON|INPUT|SELECT)$/.test(c.tagName)) e.preventDefault();
    if (e.pointerType !== "touch") send(e, pressKind);
  });
  document.addEventListener("mousedown", function(e) {
    var c = control(e);
    if (!c || !/^(BUTTON|INPUT|SELECT)$/.test(c.tagName)) e.preventDefault();
  });
  document.addEventListener("pointerup", function(e) {
    if (e.button === 0 && e.pointerType === "touch") send(e, pressKind);
  });
  // A list's new item reaches the program a turn later: readers that hear of the
  // focus leaving the list first keep its old item for good.
  document.addEventListener("change", function(e) {
    if (e.target.tagName === "SELECT") setTimeout(function() { send(e, selectKind); }, 0);
  });
  document.addEventListener("focusout", function(e) {
    if (e.target.dataset) delete e.target.dataset.padKeyed;
    if (e.target.tagName === "INPUT") send(e, leaveKind);
  });
  function refused(ch) { return ch >= " " && ch.charCodeAt(0) !== 127 && accepted.indexOf(ch) < 0; }
  document.addEventListener("beforeinput", function(e) {
    if (e.target.tagName !== "INPUT" || e.inputType !== "insertText" || e.data === null) return;
    for (var ch of e.data) {
      if (refused(ch)) { e.preventDefault(); return; }
    }
  });
  // A key of the number pad: the answer box's key event, then what the same key
  // typed into the box does there, by the box's rules.
  function padKey(key) {
    var pad = key.parentNode;
    var box = pad.parentNode.querySelector('[data-c="' + pad.dataset.for + '"]');
    if (!box) return;
    if (document.activeElement !== box) box.focus({ preventScroll: true });
    // The box keeps the focus, but a reader's own cursor is on the key.
    box.dataset.padKeyed = "";
    var code = +key.dataset.padKey;
    push(+pad.dataset.w, +pad.dataset.for, keyKind, code);
    if (code === 13) return;
    var start = box.selectionStart, end = box.selectionEnd, text = box.value;
    if (code === 8) {
      if (start === end && start > 0) start -= 1;
      text = text.slice(0, start) + text.slice(end);
    } else {
      var ch = String.fromCharCode(code);
      text = text.slice(0, start) + ch + text.slice(end);
      if (refused(ch) || (box.maxLength >= 0 && text.length > box.maxLength)) return;
      start += 1;
    }
    box.value = text;
    box.setSelectionRange(start, start);
  }
  var composing = null;
  function keepTakenComposed(box) {
    var taken = "";
    for (var ch of composing.data) if (!refused(ch)) taken += ch;
    var room = box.maxLength - composing.before.length - composing.after.length;
    if (box.maxLength >= 0) taken = taken.slice(0, Math.max(room, 0));
    var text = composing.before + taken + composing.after;
    if (box.value === text) return;
    box.value = text;
    var caret = composing.before.length + taken.length;
    box.setSelectionRange(caret, caret);
  }
  document.addEventListener("compositionstart", function(e) {
    var box = e.target;
    if (box.tagName !== "INPUT") { composing = null; return; }
    composing = { before: box.value.slice(0, box.selectionStart),
                  after: box.value.slice(box.selectionEnd), data: null };
  });
  document.addEventListener("compositionend", function(e) {
    if (e.target.tagName !== "INPUT" || !composing) return;
    composing.data = e.data || "";
    keepTakenComposed(e.target);
  });
  document.addEventListener("input", function(e) {
    if (e.target.tagName !== "INPUT" || !composing || composing.data === null || e.isComposing ||
        !/Composition/.test(e.inputType)) return;
    keepTakenComposed(e.target);
    composing = null;
  });
  // An image's fallbacks are addresses with no spaces, tried in turn after its own;
  // once none is left the box shows its background, as with no picture.
  document.addEventListener("error", function(e) {
    var image = e.target;
    if (!image.dataset || !image.dataset.fallback) return;
    var fallbacks = image.dataset.fallback.split(" ");
    var tried = fallbacks.findIndex(function(address) {
      return new URL(address, document.baseURI).href === image.src;
    });
    if (tried + 1 < fallbacks.length) image.src = fallbacks[tried + 1];
    else image.style.display = "none";
  }, true);
  window.addEventListener("resize", function() { push(0, 0, resizeKind, 0); });
});

// Sleeps until the page queues an event or `milliseconds` have passed.
EM_ASYNC_JS(void, SleepUntilQueued, (double milliseconds), {
  if (Module["tavrinQueue"].length) return;
  await new Promise(function(resolve) {
    var timer = setTimeout(function() { Module["tavrinWake"] = null; resolve(); }, milliseconds);
    Module["tavrinWake"] = function() { clearTimeout(timer); resolve(); };
  });
});

// Longest single sleep of a loop that waits for no deadline.
// clang-format on

constexpr double kIdleMilliseconds = 60000;

// The printable characters the answer box takes when typed, for the page's
// listener, which must refuse the others before they reach the box. Worked out
// when compiling: the rule takes ASCII only, which the check below holds it to.
constexpr std::size_t kPrintableAscii = 127 - 32;

constexpr std::array<char, kPrintableAscii + 1> AcceptedTypedChars() {
  std::array<char, kPrintableAscii + 1> accepted{};
  std::size_t n = 0;
  for (char32_t c = 32; c < 127; ++c) {
    if (IsAcceptedAnswerChar(c)) accepted[n++] = static_cast<char>(c);
  }
  return accepted;
}

constexpr bool TakesNothingBeyondAscii() {
  for (char32_t c = 128; c <= 0xFFFF; ++c) {
    if (IsAcceptedAnswerChar(c)) return false;
  }
  return true;
}
static_assert(TakesNothingBeyondAscii(), "the page's listener passes ASCII only");

constexpr auto kAcceptedTypedChars = AcceptedTypedChars();

WebWindow* TopmostWindow() {
  const auto& windows = Windows().All();
  return windows.empty() ? nullptr : windows.back().get();
}

// The page cannot close itself: the window the program started with stays.
bool MayClose(const WebWindow& window) {
  return Windows().Any() && Windows().All().front().get() != &window;
}

void NormalizeAnswer(WebControl& box) {
  const std::string text = box.element["value"].as<std::string>();
  const std::string normalized = NormalizedAnswerText(text);
  if (normalized != text) box.element.set("value", normalized);
}

void Dispatch(int windowId, int controlId, int kind, int key) {
  if (kind == kResize) {
    ViewportResized();
    return;
  }
  WebWindow* window = windowId == 0 ? TopmostWindow() : Windows().Find(windowId);
  if (window == nullptr) return;
  if (kind == kClose) {
    if (MayClose(*window)) CloseWindow(window->id);
    return;
  }
  WebControl* control = Registry::FindControl(*window, controlId);
  if (control == nullptr) return;  // destroyed since the event was queued
  switch (kind) {
    case kKey:
      RaiseEvent(*window, controlId, Event::kKeyPressed, key);
      return;
    case kClick:
      RaiseEvent(*window, controlId, Event::kClicked);
      return;
    case kPress:
      RaiseEvent(*window, controlId, Event::kLeftButtonPressed);
      return;
    case kSelect:
      RaiseEvent(*window, controlId, Event::kListItemSelected);
      return;
    case kLeave:
      if (control->design->kind == ControlKind::kIntegerEdit) NormalizeAnswer(*control);
      return;
    default:
      return;
  }
}

bool TakeQueued(int (&event)[4]) {
  const val queue = val::module_property("tavrinQueue");
  if (queue["length"].as<int>() == 0) return false;
  const val next = queue.call<val>("shift");
  for (int i = 0; i < 4; ++i) event[i] = next[i].as<int>();
  return true;
}

}  // namespace

void ListenToPage() {
  static const bool installed = [] {
    InstallPageListeners(kAcceptedTypedChars.data(), kKey, kClick, kPress, kSelect, kLeave, kClose,
                         kResize);
    KeepTabInModalWindows();
    return true;
  }();
  (void)installed;
}

void PumpPending() {
  int event[4];
  while (TakeQueued(event)) Dispatch(event[0], event[1], event[2], event[3]);
}

void PumpUntil(const std::function<bool()>& done) {
  PumpPending();
  while (!done()) {
    SleepUntilQueued(kIdleMilliseconds);
    PumpPending();
  }
}

void RaiseEvent(WebWindow& window, std::int32_t control, Event event, int keyCode) {
  const Handler handler = FindHandler(window.form, control, event);
  if (handler == nullptr) return;
  handler(EventArgs{{window.id, control}, keyCode});
}

void CloseWindow(std::int32_t windowId) {
  WebWindow* window = Windows().Find(windowId);
  // A handler of the closing may close the window again.
  if (window == nullptr || window->closing) return;
  window->closing = true;
  RaiseEvent(*window, windowId, Event::kWillBeDestroyed);
  RemoveWindow(*window);
  WindowsChanged();
}

int RunMessageLoop() {
  PumpUntil([] { return !Windows().Any(); });
  return 0;
}

void WaitDispatching(int milliseconds, WaitReplacement replacement) {
  if (replacement != nullptr) {
    replacement(milliseconds);
    return;
  }
  const double deadline = emscripten_get_now() + milliseconds;
  PumpPending();
  for (double left = deadline - emscripten_get_now(); left > 0;
       left = deadline - emscripten_get_now()) {
    SleepUntilQueued(left);
    PumpPending();
  }
}
