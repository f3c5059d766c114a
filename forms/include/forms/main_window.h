// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

// Handlers that belong to the main window itself.
void MainCreated(const EventArgs& args);
void MainWillBeDestroyed(const EventArgs& args);
void BannerPressed(const EventArgs& args);
void AboutClicked(const EventArgs& args);
