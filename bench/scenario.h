// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class FloorWindow;

// The program's main window and the floor window side by side on the
// offscreen platform, with the browser replaced by a no-op.
void LoadMainWindow();
FloorWindow& ShowFloorWindow();

// Delivers what is pending, among it the repaints, as the event loop would next.
void Flush();

void SelectMainRange(int rangeMax);

// One question each way, the floor drawing its questions by the same rules.
void RebuildMain();
void RebuildFloor(FloorWindow& floor);

// Types the right (or a wrong) answer into each window's answer box.
void TypeMainAnswer(bool right);
void TypeFloorAnswer(FloorWindow& floor, bool right);
// The floor's judgement: mark, counters and, when right, the next question.
void AnswerFloor(FloorWindow& floor);
