// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Handlers of the main window's drill controls.

// Judges the answer box, shows the mark for a second, then moves on.
void CheckAnswer();
// Key pressed in the answer box; 13 is either Enter key.
void AnswerKeyPressed(int keyCode);
void ResetCounters();
void ChangeFruit();
void RangeSelected();
