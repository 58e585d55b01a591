/*
 * Adds up the seeds earned by table picks in the current level and shows the running total.
 * Enabling the component sets the total back to zero; AddSeeds then raises it and redraws the
 * label.
 */
#include "cardtable/widgets/game_temp_seeds.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land_items.h"
#include "levels/level_data_manager.h"

namespace torvane {

TORVANE_COMPONENT(GameTempSeeds);

void GameTempSeeds::Bind(Binder& bind) {
  bind.Field("textSeedCount", textSeedCount).Field("TextAdd", textAdd).Field("animator", animator);
}

void GameTempSeeds::OnEnable() {
  tempSeedCount = BigNum(0);
  RefreshContent();
}

void GameTempSeeds::AddSeeds(int combo) {
  // A pick made before the farm opens adds nothing and plays no animation.
  if (LevelDataManager::Instance().OpenLevelsCount() < IdleFarmModel::OpenLevel) return;
  if (!FarmLandItems::TryInstance()) return;
  const BigNum unit = SeedRewardUnit();
  // A run of zero or less still pays one unit: combo 0 pays 1 unit, combo 3 pays 3.
  const int times = std::max(combo, 1);
  textAdd->SetText("+" + unit.GetStringForShow() + "x" + std::to_string(times));
  animator->SetTrigger("add");
  tempSeedCount = tempSeedCount + unit * static_cast<float>(times);
  RefreshContent();
}

void GameTempSeeds::RefreshContent() {
  textSeedCount->SetText(tempSeedCount.GetStringForShow());
}

}  // namespace torvane
