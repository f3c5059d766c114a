// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "binding_errors.h"
#include "toolkit/control_ref.h"
#include "toolkit/form.h"
#include "toolkit/leading_integer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A control's tag, as the tag lookup reads it.
inline constexpr IntegerReading kTagNumber{true, false, false};

// What every binding keeps of a control beside its platform's part.
struct ControlRecord {
  std::int32_t id = 0;
  const PlaceRow* design = nullptr;  // a copy shares the row of the control it was made from
  std::string tag;
};

// What every binding keeps of a loaded window; `Control` derives from
// ControlRecord.
template <typename Control>
struct WindowRecord {
  Form form{};
  std::int32_t id = 0;
  std::vector<Control> controls;  // in the order the tag lookup walks them
  std::string tag;
  bool closing = false;  // its will-be-destroyed event has been raised
};

// The loaded windows of the program, oldest first, and the rules of naming
// them: resolve-or-fail, the tag walk, fresh ids for copies.
template <typename Window>
class WindowRegistry {
 public:
  using Control = typename decltype(Window::controls)::value_type;

  // A control, or the window itself when `control` is null.
  struct Target {
    Window* window;
    Control* control;
    const PlaceRow* Design() const { return control != nullptr ? control->design : nullptr; }
    std::string& Tag() const { return control != nullptr ? control->tag : window->tag; }
  };

  Window* Find(std::int32_t id) const {
    for (const auto& window : windows_) {
      if (window->id == id) return window.get();
    }
    return nullptr;
  }

  // A new record for the form's window, the latest one.
  Window& Add(const Form& form) {
    auto window = std::make_unique<Window>();
    window->form = form;
    window->id = static_cast<std::int32_t>(form.window.id);
    windows_.push_back(std::move(window));
    return *windows_.back();
  }

  // Forgets the window; what it shows is the caller's to dispose of.
  void Remove(const Window& window) {
    std::erase_if(windows_, [&window](const auto& loaded) { return loaded.get() == &window; });
  }

  bool Any() const { return !windows_.empty(); }
  const std::vector<std::unique_ptr<Window>>& All() const { return windows_; }

  Window& WindowOrFail(std::int32_t id) const {
    Window* window = Find(id);
    if (window == nullptr) Fail(kWindowNotLoaded);
    return *window;
  }

  static Control* FindControl(Window& window, std::int32_t id) {
    for (Control& control : window.controls) {
      if (control.id == id) return &control;
    }
    return nullptr;
  }

  // A window that is not loaded, or a control it does not hold, is fatal.
  Target ResolveOrFail(ControlRef ref) const {
    Window& window = WindowOrFail(ref.window);
    if (ref.control == window.id) return {&window, nullptr};
    Control* control = FindControl(window, ref.control);
    if (control == nullptr) Fail(kNoSuchControl);
    return {&window, control};
  }

  // As ResolveOrFail, and the window itself is no control.
  Target ControlOrFail(ControlRef ref) const {
    const Target target = ResolveOrFail(ref);
    if (target.control == nullptr) Fail(kTypeMismatch);
    return target;
  }

  ControlRef FindByTag(WindowId windowId, std::int32_t tag) const {
    const Window& window = WindowOrFail(static_cast<std::int32_t>(windowId));
    for (const Control& control : window.controls) {
      if (ReadLeadingInteger(control.tag, kTagNumber) == tag) return {window.id, control.id};
    }
    Fail(kTagNotFound);
  }

  std::int32_t NextCopyId() { return nextCopyId_++; }

  // Lists `copy` just before the control at `position`, where its original
  // stands, and names it.
  ControlRef InsertCopy(Window& window, std::ptrdiff_t position, Control copy) {
    const ControlRef made{window.id, copy.id};
    window.controls.insert(window.controls.begin() + position, std::move(copy));
    return made;
  }

 private:
  std::vector<std::unique_ptr<Window>> windows_;
  std::int32_t nextCopyId_ = kFirstCopyId;
};
