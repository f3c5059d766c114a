// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a browser page: the same windows and drill as on the desktop,
// on the toolkit's web binding.

#include "drill/state.h"
#include "forms/main_form.h"
#include "picture_files.h"
#include "toolkit/form.h"
#include "toolkit_web/first_focus.h"
#include "toolkit_web/picture_files.h"

#include <cstdlib>

int main() {
  AllocateCopySlots();
  std::atexit(ReleaseCopySlots);
  SetPictureFileResolver(PictureFile);
  HoldTheFocusUntilThePageSettles();
  LoadWindow(MainForm());
  FetchSharperPictures(PictureScale());
  return RunMessageLoop();
}
