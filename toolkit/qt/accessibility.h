// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Gives the program's windows the roles of a main window and a dialog,
// picture boxes that of an image, labels that of static text and
// announcements that of a notification, as screen readers expect them.
// Once is enough; later calls do nothing.
void InstallAccessibleRoles();
