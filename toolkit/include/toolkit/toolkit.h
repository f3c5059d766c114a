// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/control_ref.h"

#include <cstdint>
#include <string>
#include <string_view>

// The window toolkit as the drill and the windows see it: controls addressed by
// ControlRef, properties by number. Text is UTF-8; pictures are whole GIF or JPEG
// files as bytes. Any access to a window that is not loaded, or to a control it
// does not hold, is a fatal runtime error.

// Left, top, width, height, visible (0/1), disabled (0/1) and a combo's selection.
// Writes truncate toward zero. A window's width and height read the designed
// size of its client area, which its fixed frame keeps: writes to them are
// ignored. Its left and top are where the platform put its frame: on a
// desktop the frame's place on the screen, which writes move; in a browser,
// where the page places its windows itself, 0, and writes are ignored. A
// window's visible reads 1 once it is shown; writing it shows or hides the
// window on a desktop and is ignored in a browser. Its disabled reads and
// writes alike everywhere.
double GetNumber(ControlRef ref, Property property);
void SetNumber(ControlRef ref, Property property, double value);

// Tag and caption/text.
std::string GetText(ControlRef ref, Property property);
void SetText(ControlRef ref, Property property, std::string_view text);

// Property 10; the empty byte string removes the picture. Bytes that are no
// whole GIF, JPEG or PNG file by its structure (picture_check) are fatal; bytes
// that pass that check but do not decode leave the box showing its background,
// as the empty picture does: a browser decodes only after the call returns.
void SetPicture(ControlRef ref, std::string_view bytes);

std::int32_t ComboItemValue(ControlRef combo, std::int32_t index);

// Makes a hidden copy of `original` from its designed values, stacked directly
// behind it and inserted just before it in the window's control list, and
// stores the copy's reference in `slot`.
void CopyControl(ControlRef original, ControlRef& slot);

// The first control of the window, in list order, whose tag read as a leading
// decimal integer (empty tag: 0) equals `tag`. Finding none is fatal.
ControlRef FindByTag(WindowId window, std::int32_t tag);

void DestroyControl(ControlRef ref);

void SetFocus(ControlRef ref);

bool IsWindowLoaded(WindowId window);

// The program's icon (whole PNG, GIF or JPEG file), shown by every window.
void SetProgramIcon(std::string_view pictureBytes);

// Adds a face (a whole OpenType file) of the font that every control and
// message is drawn in, whatever fonts the machine has; the family of the
// first face added becomes that font. Each face is drawn at its own weight,
// the one its file gives (the OS/2 table's usWeightClass, 400 without one),
// whatever order the faces are added in. Bytes that hold no font are ignored.
void AddProgramFont(std::string_view fontFileBytes);

// What a screen reader says of a control; nothing on screen changes. A
// label's name is its caption until it is given one; a picture box without a
// name is kept from readers (see SetHiddenFromReaders). A new description is
// what readers say when they next come to the control: it is not said at once.
void SetAccessibleName(ControlRef ref, std::string_view name);
void SetAccessibleDescription(ControlRef ref, std::string_view description);
// Has screen readers say `text` at once, as a notification over the control,
// as they do when a message appears, also when it is the text said last; the
// empty text withdraws it.
void Announce(ControlRef ref, std::string_view text);
// Keeps a label or a picture box out of what screen readers find and say
// (true), or lets it back (false); nothing on screen changes. Any other
// control, or a window, is a type mismatch.
void SetHiddenFromReaders(ControlRef ref, bool hidden);

// Returns after `milliseconds`, dispatching every event meanwhile.
void Wait(int milliseconds);

// Hands the address to the desktop's browser; never waits, ignores the result.
void ShellOpen(std::string_view address);

enum class RuntimeErrorCode : std::int32_t {
  kNone = 0,  // no code line in the message
  kIndexAbove = 9,
  kIndexBelow = 10,
  kTagNotFound = 11,
  kTypeMismatch = 13,
  kWindowNotLoaded = 14,
  kStartupWindow = 15,
};

// Shows the "错误" box and ends the program with exit code -1, skipping the
// exit hook.
[[noreturn]] void RuntimeError(RuntimeErrorCode code, std::string_view message);
