// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/main_window.h"

#include "assets/maker.h"
#include "drill/ids.h"
#include "drill/random.h"
#include "drill/scene.h"
#include "forms/about_form.h"
#include "forms/main_spoken_names.h"
#include "toolkit/toolkit.h"

void MainCreated(const EventArgs&) {
  SeedRandom(TickCount());
  SetText(Ref(MainControl::kWindow), Property::kCaption, "TavrinV2.0");
  SetText(Ref(MainControl::编辑框_数和), Property::kCaption, "");
  SetFocus(Ref(MainControl::编辑框_数和));
  SetNumber(Ref(MainControl::图片框_数1图1), Property::kVisible, 0);
  SetNumber(Ref(MainControl::图片框_数1图2), Property::kVisible, 0);
  NameMainControlsForScreenReaders();
  NextQuestion();
}

void MainWillBeDestroyed(const EventArgs&) {
  if constexpr (kOpensMakerPage) ShellOpen(kMakerAddress);
}

void BannerPressed(const EventArgs&) {
  if constexpr (kOpensMakerPage) ShellOpen(kMakerAddress);
}

void AboutClicked(const EventArgs&) {
  // What the main window last told readers is over: they would hear it again
  // when the window comes back.
  Announce(Ref(MainControl::编辑框_数和), "");
  Announce(Ref(MainControl::图片框_正误), "");
  OpenAboutWindow();
  // The About window runs its own loop; the main window may have been closed meanwhile,
  // and focusing a control of a window that is gone would be a fatal error.
  if (IsWindowLoaded(WindowId::kMain)) SetFocus(Ref(MainControl::编辑框_数和));
}
