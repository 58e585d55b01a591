/*
 * Works out the coin bonus for frequent visitors who have not bought and shows it on the badge.
 * CurrentFactor reads the saved flags, shop visits and opened levels; RefreshContent publishes the
 * result in extraCoins and hides the badge at 0. Recording a purchase raises actiionHaveBought,
 * which makes listening badges work it out again.
 */
#include "economy/shops/extra_coins.h"

#include <fmt/core.h>

#include "economy/shops/panel_gold_shop.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/state/saved_keys.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kHaveBoughtExtra("have_bought_extra");

struct Tier {
  int visits;
  int aboveLevel;
  float factor;
};

// Strictest row first, because CurrentFactor takes the first match. With 12 visits and 60 open
// levels the first row fails, the second gives 0.5, and the badge reads "+50%".
constexpr Tier kTiers[] = {{16, 100, 1}, {11, 50, 0.5f}, {6, 30, 0.25f}};

float CurrentFactor() {
  if (saved::kHaveBoughtGold.Get() != 0 || ExtraCoins::HasBoughtExtra()) return 0;
  const int level = LevelDataManager::Instance().OpenLevelsCount();
  for (const Tier& tier : kTiers) {
    if (PanelGoldShop::EnterTimes() >= tier.visits && level > tier.aboveLevel) return tier.factor;
  }
  return 0;
}

}  // namespace

TORVANE_COMPONENT(ExtraCoins);

bool ExtraCoins::HasBoughtExtra() {
  return kHaveBoughtExtra.IsSet();
}

void ExtraCoins::SetHasBoughtExtra(bool value) {
  if (!value) return;
  kHaveBoughtExtra.SetFlag();
  actiionHaveBought->Raise();
}

void ExtraCoins::Bind(Binder& bind) {
  bind.Field("objContent", objContent).Field("text", text);
}

void ExtraCoins::OnStart() {
  RefreshContent();
  actiionHaveBought->Listen(this, &ExtraCoins::RefreshContent);
}

void ExtraCoins::RefreshContent() {
  extraCoins = CurrentFactor();
  objContent->SetActive(*extraCoins > 0);
  text->SetText(fmt::format("+{}%", static_cast<int>(*extraCoins * 100)));
}

}  // namespace torvane
