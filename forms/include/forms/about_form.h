// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

const Form& AboutForm();

// Loads the About window modally; returns once it has been closed.
void OpenAboutWindow();
