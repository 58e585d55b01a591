/*
 * Turns the running boosters and the rain into one income multiplier, and estimates the income
 * over a stretch of time. A refresh on waking, after a booster is used and once a second writes
 * the shared totalTimes, which the income label multiplies by. GetIdleCashByTime does not use that
 * figure: it reads the seconds left itself, because boosters may end within the stretch.
 */
#include "farm/boosters/ware_house_boosters.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "farm/boosters/ui_booster.h"
#include "farm/idle_farm_model.h"
#include "farm/rain/video_double_model_farm.h"
#include "farm/research/research_model.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

constexpr float kRainTimes = 2;
constexpr int kRainResearch = 5;
constexpr float kIconSize = 72;
constexpr float kIconStep = 12.45f;

float SecondsLeft(int kind) {
  return static_cast<float>(
      BoosterDataManager::Instance().GetBoosterLeftTime(static_cast<BOOSTER_TYPE>(kind)));
}

}  // namespace

TORVANE_COMPONENT(WareHouseBoosters);

std::string WareHouseBoosters::TotalTimesText() {
  return fmt::format("x{:.7g}", *totalTimes);
}

BigNum WareHouseBoosters::GetIdleCashByTime(float timePassed, int cashType, int building) {
  const BigNum base = IdleFarmModel::Instance().GetIdleCash(cashType, building);
  const auto rainLeft = static_cast<float>(VideoDoubleModelFarm::Instance().GetDoubleLeftTime());
  BigNum boosted;
  for (int kind = 0; kind < kMultiplierKinds; ++kind) {
    const float running = std::min(SecondsLeft(kind), timePassed);
    // Seconds that are both boosted and rainy count twice. With timePassed 100, 60 s left on the
    // 2x booster and 30 s of rain, running is 60 and counted 90, so this kind adds base * 2 * 90.
    const float counted = running + std::min(running, rainLeft);
    if (counted > 0) boosted = boosted + base * static_cast<float>(boosterTimes[kind]) * counted;
  }
  return boosted < BigNum(1) ? base * timePassed : boosted;
}

void WareHouseBoosters::Bind(Binder& bind) {
  bind.Field("rectTransform", rectTransform).Field("boosterItems", boosterItems);
  bind.Field("textTotalTimes", textTotalTimes);
  bind.Handler("OnButtonBoosterTaped", &WareHouseBoosters::OnButtonBoosterTaped);
}

void WareHouseBoosters::OnWake() {
  UIBooster::actionBoosterChanged->Listen(this, &WareHouseBoosters::RefreshContent);
  RefreshContent();
  Every(1, 1, [this] { RefreshContent(); });
}

void WareHouseBoosters::RefreshContent() {
  int active = 0;
  int sum = 0;
  for (int kind = 0; kind < kMultiplierKinds; ++kind) {
    const bool running = SecondsLeft(kind) > 0;
    // The kind number indexes boosterItems, boosterTimes and the BOOSTER_TYPE values alike, so the
    // layout must list its items in that order; at() throws if there are too few.
    boosterItems.at(kind)->SetActive(running);
    if (!running) continue;
    ++active;
    sum += boosterTimes[kind];
  }
  // Boosters of 2x and 4x give 6, and rain with a research bonus of 0 makes that 12. With none
  // running the sum is 0, and the floor of 1 keeps the plain income.
  totalTimes = static_cast<float>(std::max(sum, 1));
  if (VideoDoubleModelFarm::Instance().GetDoubleLeftTime() > 0) {
    *totalTimes *= kRainTimes * (1 + ResearchModel::Instance().Bonus(ResearchType::Blue, kRainResearch));
  }
  textTotalTimes->SetActive(*totalTimes > 1);
  textTotalTimes->SetText(TotalTimesText());
  rectTransform->SetSize({static_cast<float>(active) * kIconStep + kIconSize, kIconSize});
}

void WareHouseBoosters::OnButtonBoosterTaped() {
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UIBooster);
}

}  // namespace torvane
