// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"
#include "drill/answer.h"
#include "drill/convert.h"
#include "drill/rules.h"
#include "drill/scene.h"
#include "drill/state.h"
#include "forms/about_form.h"
#include "forms/main_form.h"
#include "program_assets.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/seams.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// The program's life in short, for the memory checker: start-up as the entry
// does it, 100 questions at range 20, a wrong and a right answer with their
// marks, the drill buttons, the About window, then the main window closed and
// the loop ended. The browser is replaced by a no-op.

namespace {

constexpr int kQuestions = 100;

bool usedToTheEnd = false;

void TypeAnswer(std::int32_t offset) {
  SetText(Ref(MainControl::编辑框_数和), Property::kCaption,
          NumberText(ExpectedAnswer(drillState) + offset));
}

void UseTheDrill() {
  SetNumber(Ref(MainControl::组合框_20以内范围), Property::kSelection, 20 - 5);
  for (int i = 0; i < kQuestions; ++i) {
    NextQuestion();
    QCoreApplication::processEvents();
  }
  TypeAnswer(1);
  CheckAnswer();
  TypeAnswer(0);
  CheckAnswer();
  ChangeFruit();
  NextQuestion();
  ResetCounters();
  QTimer::singleShot(0, [] { DestroyControl(Ref(AboutControl::kWindow)); });
  OpenAboutWindow();
  DestroyControl(Ref(MainControl::kWindow));
  usedToTheEnd = true;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetShellOpenHook([](std::string_view) {});
  InstallProgramAssets();
  AllocateCopySlots();
  std::atexit(ReleaseCopySlots);
  LoadWindow(MainForm());
  QTimer::singleShot(0, UseTheDrill);
  RunMessageLoop();
  if (!usedToTheEnd) {
    std::fprintf(stderr, "tavrin_leak_check: the loop ended before the drill had been used\n");
    return 1;
  }
  std::fprintf(stderr, "tavrin_leak_check: %d questions, 2 answers, About window, closed\n",
               kQuestions);
  return 0;
}
