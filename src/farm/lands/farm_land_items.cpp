/*
 * Puts one land at each pose half a second after waking and adds up what the lands make. Offline
 * seeds pass through three stages: the network time signal has each land work out its idleSeeds,
 * CheckIdle raises shouldShowIdleSeed, and ShowIdleSeed uses up that flag, sums the lands and
 * opens the panel.
 */
#include "farm/lands/farm_land_items.h"

#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "farm/lands/farm_land.h"
#include "farm/lands/farm_land_model.h"
#include "farm/panels/ui_idle_seeds.h"
#include "frame/shortcuts.h"
#include "frame/time_manager.h"

namespace torvane {
namespace {

constexpr float kCreationDelay = 0.5f;
constexpr float kCycleSeconds = 10;

}  // namespace

TORVANE_COMPONENT(FarmLandItems);

void FarmLandItems::Bind(Binder& bind) {
  bind.Field("createPoses", createPoses);
}

void FarmLandItems::OnWake() {
  MonoSingleton::OnWake();
  After(kCreationDelay, [this] { InitLands(); });
  TimeManager::notifyNetworkTimeGot->Listen(this, &FarmLandItems::NetworkTimeGot);
}

void FarmLandItems::InitLands() {
  // The check lets a second call pass without doubling the lands. An index is the land's place in
  // the list, so the first one gets 0.
  if (farmLands.empty()) {
    for (const auto& place : createPoses) {
      FarmLand& land = Instantiate<FarmLand>("FarmLand", *place);
      farmLands.emplace_back(land);
      land.SetIndex(static_cast<int>(farmLands.size()) - 1);
    }
  }
  shouldShowIdleSeed = false;
  if (TimeManager::Instance().isNetworkTimeReady) CheckIdle();
}

// The lands are told from here, so that they come before the check and hear of it even while hidden.
void FarmLandItems::NetworkTimeGot() {
  bool counted = false;
  // The |= runs the check on each land, where || would stop at the first one that counted.
  for (const auto& land : farmLands) counted |= land->CheckIdleCash();
  if (counted) CheckIdle();
}

void FarmLandItems::CheckIdle() {
  if (farmLands.empty() || !(farmLands.front()->idleSeeds > BigNum())) return;
  shouldShowIdleSeed = true;
  LogDebug("shouldShowIdleSeed = true");
}

void FarmLandItems::ShowIdleSeed() {
  // The flag is cleared as it is read, so the panel is offered once for each time it was raised.
  if (!std::exchange(shouldShowIdleSeed, false)) return;
  BigNum sum;
  for (const auto& land : farmLands) sum = sum + land->idleSeeds;
  if (!(sum > BigNum())) return;
  UIIdleSeeds::idleSeeds = sum;
  OpenPanel(UIPanelType::UIIdleSeeds);
}

BigNum FarmLandItems::GetTotalOutPut() const {
  const auto& model = FarmLandModel::Instance();
  BigNum sum;
  for (const auto& land : farmLands) {
    if (model.IsOpened(land->Index())) sum = sum + model.GetTotalOutput(land->Index());
  }
  return sum;
}

BigNum FarmIncome() {
  const FarmLandItems* farm = FarmLandItems::TryInstance();
  return farm ? farm->GetTotalOutPut() / kCycleSeconds : BigNum();
}

BigNum SeedRewardUnit() {
  return std::max(FarmIncome(), BigNum(1));
}

}  // namespace torvane
