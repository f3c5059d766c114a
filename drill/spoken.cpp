// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/spoken.h"

#include "drill/convert.h"

namespace {

// The template shows a cucumber until the fruit is first changed.
const char* FruitName(std::int32_t kind) {
  // Kinds 1 to 3 have their own names; every other kind, 0 and 4 included, is said as 黄瓜.
  switch (kind) {
    case 1:
      return "玉米";
    case 2:
      return "香蕉";
    case 3:
      return "胡萝卜";
    default:
      return "黄瓜";
  }
}

}  // namespace

std::string SpokenQuestion(const DrillState& state) {
  const std::string a = NumberText(state.firstCount);
  const std::string b = NumberText(state.secondCount);
  // Only the brace question says the total, because there the first group's size is the answer and
  // a sum question's total is its answer.
  const std::string total = NumberText(state.firstCount + state.secondCount);
  const std::string fruit = FruitName(state.fruitKind);
  if (state.questionMode == 0)
    return "加法题：第一组" + a + "个" + fruit + "，第二组" + b + "个" + fruit + "，一共几个？";
  // With 3 and 4 and no fruit change this says "…第二组4个黄瓜；两组一共7个。“？”是几？", leaving out the first
  // group's 3.
  return "拆分题：第一组被“？”盖住，是未知数量；第二组" + b + "个" + fruit + "；两组一共" + total +
         "个。“？”是几？";
}

std::string SpokenFruit(std::int32_t kind, bool crossedOut) {
  // For example, kind 2 crossed out gives "被划掉的香蕉", and kind 2 not crossed out gives "香蕉".
  return (crossedOut ? std::string("被划掉的") : std::string()) + FruitName(kind);
}

std::string SpokenGroupStart(bool first, std::int32_t count, const std::string& fruit) {
  return std::string(first ? "第一组：" : "第二组：") + NumberText(count) + "个" + fruit;
}

std::string SpokenMark(bool right) {
  return right ? "对了，真棒！" : "错了，再试一次";
}

std::string SpokenNextQuestion(const DrillState& state) {
  // The prefix marks the announcement as a new question, since the box kept the focus and is not
  // read again.
  return "下一题。" + SpokenQuestion(state);
}

std::string SpokenRange(const std::string& itemText) {
  return "范围 " + itemText;
}

std::string SpokenFruitChange() {
  return "下一题起换一种水果";
}

std::string SpokenCountersCleared() {
  return "总题数和错次数都已清空";
}

std::string SpokenCounters(const std::string& solvedText, const std::string& errorText) {
  // An empty caption, as left by ResetCounters or before any count, is said as 0: ("3", "") gives
  // "总题数 3，错次数 0".
  const auto shown = [](const std::string& text) { return text.empty() ? std::string("0") : text; };
  return "总题数 " + shown(solvedText) + "，错次数 " + shown(errorText);
}
