// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <cstdint>
#include <string>

// Rows of a form by control id.
const PlaceRow* FindPlace(const Form& form, std::int32_t id);
const LookRow* FindLook(const Form& form, std::int32_t id);
const PictureRow* FindPicture(const Form& form, std::int32_t id);
Handler FindHandler(const Form& form, std::int32_t control, Event event);

// What keeps the form from being loaded; empty when nothing does.
std::string FormFault(const Form& form);
