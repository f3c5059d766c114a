// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows only. The program is a GUI program, so it gets no console of its own and none opens
// beside its window. Started from cmd.exe or PowerShell, it writes its few lines of text
// (--help, --version, an option error) to their console instead; standard output or error
// redirected to a file or a pipe stays where it goes. Started from Explorer or the Start menu
// there is no console to use, and none is made.
void UseParentConsole();
