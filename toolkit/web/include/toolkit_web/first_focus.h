// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Screen readers say that a page loads, and that it has loaded, once the browser
// tells them its load is over, which comes a few frames after the page's load
// event; a control that has the keyboard before that has its question said first
// and "loading" after it, or not at all. From this call a focus asked for waits
// until two frames and 1 s after the load event, at most 2.5 s. Windows are
// drawn meanwhile but kept from readers, who would otherwise read a loaded page
// without a focus aloud from the top. A key or pointer pressed before then gives
// the keyboard at once to the control that was to get it, and a typed key goes
// there.
void HoldTheFocusUntilThePageSettles();
