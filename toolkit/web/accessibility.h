// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

#include <cstdint>

// Takes what the control has told screen readers, its notice and its
// description, off the page with it.
void RemoveReaderNotes(const WebControl& control, std::int32_t windowId);
