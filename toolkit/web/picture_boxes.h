// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "registry.h"

// Shows the picture box's picture, drawn from the render that suits the
// screen's density at the windows' current scale, or its background alone.
void ShowPicture(WebControl& pictureBox);

// Device pixels per designed pixel: the screen's ratio times the windows' scale.
void SetPictureDensity(double devicePixelsPerPixel);
// Draws every picture box of every window again at the current density.
void ShowPicturesAgain();
