// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/scene.h"

#include "assets/pictures.h"
#include "drill/convert.h"
#include "drill/ids.h"
#include "drill/rules.h"
#include "drill/spoken.h"
#include "drill/state.h"
#include "toolkit/toolkit.h"

#include <cmath>
#include <string>

namespace {

constexpr double kStep = 27.0;  // a copy is 28 wide, so neighbours overlap by one pixel
constexpr double kRowStep = 30.0;
constexpr double kPerRow = 19.0;
constexpr double kGroupGap = 50.0;  // left of the first group's last copy to the second's first
constexpr double kInset = 8.0;      // cover and brace both start at x = 8

bool HasFruitKind() {
  return drillState.fruitKind >= 1 && drillState.fruitKind <= 4;
}

void RemoveCopies(std::vector<ControlRef>& copies, std::int32_t count) {
  for (std::int32_t i = 1; i <= count; ++i) {
    ControlRef& slot = Slot(copies, i);
    slot = FindByTag(WindowId::kMain, i);
    DestroyControl(slot);
  }
}

// Copy i of a group, placed on the template's line; returns the copy.
ControlRef PlaceCopy(std::vector<ControlRef>& copies, std::int32_t i, ControlRef templateBox,
                     std::string_view picture, const std::string& spokenName) {
  ControlRef& copy = Slot(copies, i);
  CopyControl(templateBox, copy);
  if (!picture.empty()) SetPicture(copy, picture);
  SetAccessibleName(copy, spokenName);
  const double index = i - 1.0;
  SetNumber(copy, Property::kLeft,
            GetNumber(templateBox, Property::kLeft) + std::fmod(index, kPerRow) * kStep);
  SetNumber(copy, Property::kTop,
            GetNumber(templateBox, Property::kTop) + std::trunc(index / kPerRow) * kRowStep);
  SetText(copy, Property::kTag, NumberText(i));
  SetNumber(copy, Property::kVisible, 1);
  return copy;
}

double RightEdge(ControlRef ref) {
  return GetNumber(ref, Property::kLeft) + GetNumber(ref, Property::kWidth);
}

// Both groups tag their copies "1", "2", …; a lookup finds the second group's
// copy first while it exists, so the two loops together remove exactly the
// copies that carry each tag.
void ClearScene() {
  RemoveCopies(drillState.firstCopies, drillState.firstCount);
  RemoveCopies(drillState.secondCopies, drillState.secondCount);
}

void BuildScene() {
  Draw(drillState);
  const bool brace = drillState.questionMode != 0;
  SetNumber(kBrace, Property::kVisible, brace);
  SetNumber(kCover, Property::kVisible, brace);
  SetNumber(kTotal, Property::kVisible, brace);

  // The first group of a brace question hides under the cover, so it keeps the
  // template picture.
  const std::string_view firstPicture =
      !brace && HasFruitKind() ? PictureSetA(drillState.fruitKind) : std::string_view{};
  // Under the cover the first group goes unnamed: its size is the answer.
  const std::string firstName =
      brace ? std::string() : SpokenFruit(firstPicture.empty() ? 0 : drillState.fruitKind, false);
  for (std::int32_t i = 1; i <= drillState.firstCount; ++i) {
    const std::string name =
        i == 1 && !brace ? SpokenGroupStart(true, drillState.firstCount, firstName) : firstName;
    const ControlRef copy =
        PlaceCopy(drillState.firstCopies, i, kFirstTemplate, firstPicture, name);
    SetNumber(kCover, Property::kWidth, RightEdge(copy) - kInset);
  }

  const ControlRef lastFirst = Slot(drillState.firstCopies, drillState.firstCount);
  SetNumber(kSecondTemplate, Property::kLeft, GetNumber(lastFirst, Property::kLeft) + kGroupGap);

  std::string_view secondPicture;
  if (HasFruitKind())
    secondPicture = brace ? PictureSetB(drillState.fruitKind) : PictureSetA(drillState.fruitKind);
  // Set B holds the crossed-out fruits; the template is never crossed out.
  const std::string secondName = SpokenFruit(secondPicture.empty() ? 0 : drillState.fruitKind,
                                             brace && !secondPicture.empty());
  for (std::int32_t j = 1; j <= drillState.secondCount; ++j) {
    const std::string name =
        j == 1 ? SpokenGroupStart(false, drillState.secondCount, secondName) : secondName;
    const ControlRef copy =
        PlaceCopy(drillState.secondCopies, j, kSecondTemplate, secondPicture, name);
    SetNumber(kBrace, Property::kWidth, RightEdge(copy) - kInset);
  }

  SetText(kTotal, Property::kCaption,
          NumberText(static_cast<double>(drillState.firstCount) +
                     static_cast<double>(drillState.secondCount)));
  SetNumber(
      kTotal, Property::kLeft,
      (GetNumber(kBrace, Property::kWidth) - GetNumber(kTotal, Property::kWidth)) / 2.0 + kInset);
  // The answer box always has the focus, so it carries the question.
  SetAccessibleDescription(kAnswerBox, SpokenQuestion(drillState));
}

}  // namespace

void NextQuestion() {
  const auto index = static_cast<std::int32_t>(GetNumber(kRangeCombo, Property::kSelection));
  drillState.rangeMax = ComboItemValue(kRangeCombo, index);
  ClearScene();
  BuildScene();
}
