/*
 * Credits a single reward item to the model that owns it, and shows an item's picture. AddItem
 * picks the branch by item kind, and outside the seeds branch it also passes the count to
 * SystemPorting::OnReward under a chest name. The picture side is separate: SetItem changes only
 * what is displayed and grants nothing.
 */
#include "economy/rewards/game_items.h"

#include <cstdlib>

#include "daily_rewards/jackpot/jackpot_modle.h"
#include "economy/lives/lives_model.h"
#include "economy/tools/booster_model.h"
#include "engine/scene/binder.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land_items.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "platform/system_porting.h"

namespace torvane {

namespace {

constexpr int kUnlimitedLivesSeconds = 900;
constexpr float kSeedUnits = 600;

}  // namespace

TORVANE_COMPONENT(GameItems);

void GameItems::AddItem(GameItem item, int count) {
  if (item == GameItem::Gems || item == GameItem::Coins) {
    // Coins are credited by magnitude, so -50 adds 50; gems keep the sign of the count.
    DataManager::ChangeGoldCount(item == GameItem::Coins ? std::abs(count) : count);
    SystemPorting::OnReward("chest_coin", count);
  } else if (item == GameItem::Lives) {
    LivesModel::Instance().AddLives(count);
    // Relies on Boost1 to Boost10 standing together in the enum. The subtraction below turns
    // Boost3 into booster index 2.
    SystemPorting::OnReward("chest_lives", count);
  } else if (item >= GameItem::Boost1 && item <= GameItem::Boost10) {
    BoosterModel::Instance().ChangeCount(static_cast<BoosterType>(Index(item) - Index(GameItem::Boost1)),
                                         count, true);
    SystemPorting::OnReward(std::string("chest_booster_").append(EnumName(item)), count);
  } else if (item == GameItem::JackpotDrop) {
    JackpotModle::Instance().ChangeFreeCount(count);
    SystemPorting::OnReward("chest_jackpot_drop", count);
  } else if (item == GameItem::UnlimitedLives) {
    // Adds 900 seconds, or 15 minutes; the count goes only into the report.
    LivesModel::Instance().AddUnlimitedLivesTime(kUnlimitedLivesSeconds);
    SystemPorting::OnReward("chest_lives_unlimited", count);
  } else if (item == GameItem::Seeds) {
    IdleFarmModel& farm = IdleFarmModel::Instance();
    // Paid in the farm's current cash type, as 600 times SeedRewardUnit, so the value follows that
    // unit and not the count.
    farm.ChangeCash(farm.GetCurrentCashType(), SeedRewardUnit() * kSeedUnits);
  }
}

void GameItems::Bind(Binder& bind) {
  bind.Field("gameItem", gameItem).Field("objItems", objItems);
}

void GameItems::SetItem(GameItem value) {
  gameItem = value;
  // The enum value serves as the position in the list, so objItems has to follow the order of
  // GameItem.
  ShowOnly(objItems, Index(value));
}

}  // namespace torvane
