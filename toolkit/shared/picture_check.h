// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Whether the bytes hold a whole GIF, JPEG or PNG file as far as its structure
// goes: its signature, a picture of some size, and the start of its pixels. A
// browser decodes pictures only after the call that shows them has returned, so
// every binding refuses the same bytes by this rule before decoding.
bool IsPictureFile(std::string_view bytes);
