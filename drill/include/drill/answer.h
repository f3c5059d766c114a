// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Handlers of the main window's drill controls.

// How the answer was handed in: Enter keeps the focus in the answer box; the
// judge button has it, and it goes back to the box.
enum class HandedIn : bool { kByJudgeButton, kByEnter };

// Judges the answer box, shows the mark for a second, then moves on. Screen
// readers are told the mark, then the next question after a right answer: by
// an announcement when the box kept the focus, or as the box's description
// when the focus comes back to it.
void CheckAnswer(HandedIn how = HandedIn::kByJudgeButton);
// Key pressed in the answer box: Enter (13, either key) judges; F2 (113) has
// screen readers say both counters.
void AnswerKeyPressed(int keyCode);
void ResetCounters();
void ChangeFruit();
void RangeSelected();
