// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class QWidget;

// Makes a hidden control from its designed values: kind, place, size, text,
// font, colours, alignment, picture and combo items.
QWidget* CreateControl(const Form& form, const PlaceRow& place, QWidget* parent);
