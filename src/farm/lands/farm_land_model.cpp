/*
 * Keeps each land's opened flag, level and waiting seeds in the settings, and works out prices,
 * quotes and output from the level tables. The saved keys carry the current farm's suffix, so the
 * same index means another land after a change of farm. Output is built in two layers:
 * GetLevelData scales the table cells by research and prestigeTime, then StoreLevelData adds the
 * boosts of the land's manager.
 */
#include "farm/lands/farm_land_model.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/storage/settings_store.h"
#include "farm/idle_farm_model.h"
#include "farm/managers/store_manager_model.h"
#include "farm/research/research_model.h"
#include "farm/tables/data_util.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

constexpr int kBonusCoins = 5;
constexpr int kBonusCoinsAfterPrestige = 2;
/// The research item that speeds up every building.
constexpr int kAllBuildingsResearch = 5;

std::string Suffix() {
  return IdleFarmModel::Instance().GetPrefsAddString();
}

SavedInt SavedOpened(int index) {
  return SavedInt("farm_land_opened_")[index][Suffix()];
}

SavedInt SavedUnlockCount() {
  return SavedInt("farm_land_unlock_count", 1)[Suffix()];
}

// The suffix stands before the index here and after it in SavedOpened. The order is part of the
// key, so changing it would lose the saved levels.
SavedInt SavedLevel(int index) {
  return SavedInt("store_level_")[Suffix()]["_"][index];
}

std::string StoreKey(int index) {
  return fmt::format("store_cash_saved{}_{}", Suffix(), index);
}

// The level is held inside the table, so asking beyond the last level gives the last row; the
// layer is not clamped.
BigNum Cell(int layer, int level, LevelCell cell) {
  return BigNum(DataUtil::Get().levelData.at(layer)[std::clamp(level, 0, FarmLandModel::kLastLevel)][cell]);
}

float ResearchFactor() {
  const auto& farm = IdleFarmModel::Instance();
  // Research counts only for cash type 0. The two bonuses add up rather than multiply: 0.2 and 0.3
  // give 1.5.
  if (farm.GetCurrentCashType() != 0) return 1;
  const auto& research = ResearchModel::Instance();
  return 1 + research.Bonus(ResearchType::Green, kAllBuildingsResearch) +
         research.Bonus(ResearchType::Green, farm.GetCurrentBuilding());
}

}  // namespace

BigNum StoreLevelData::GetTotalTime(int layer) const {
  // The working boost shortens only the filling and the walking boost only the walk: a capacity of
  // 100 at speed 20 fills in 5 seconds, or in 2.5 with a working boost of 2.
  auto& managers = StoreManagerModel::Instance();
  return clerkCapacity / (workingSpeed * managers.GetWorkingBoostEffect(layer)) +
         BigNum(kWalkLength) / (walkingSpeed * managers.GetWalkingBoostEffect(layer));
}

BigNum StoreLevelData::GetTotal(int layer) const {
  return clerkCapacity / GetTotalTime(layer) * clerkCount;
}

void FarmLandModel::Init() {
  const auto& farm = IdleFarmModel::Instance();
  prestigeTime = farm.GetBuidingPrestigeTimes(farm.GetCurrentCashType(), farm.GetCurrentBuilding());
}

bool FarmLandModel::IsOpened(int index) const {
  return SavedOpened(index).IsSet();
}

void FarmLandModel::SetOpened(int index) {
  // The flag is saved first, because SetUnlockCount raises unlockChangeAction and its listeners
  // must already find the land opened.
  SavedOpened(index).SetFlag();
  SetUnlockCount(SaturatingAdd(UnlockCount(), 1));
}

int FarmLandModel::UnlockCount() const {
  return SavedUnlockCount().Get();
}

void FarmLandModel::SetUnlockCount(int value) {
  SavedUnlockCount().Set(value);
  unlockChangeAction.Raise();
}

int FarmLandModel::GetLevel(int index) const {
  // SetLevel stores the number as given; the range is enforced here, on reading.
  return std::clamp(SavedLevel(index).Get(), 0, kLastLevel);
}

void FarmLandModel::SetLevel(int index, int level) {
  SavedLevel(index).Set(level);
}

BigNum FarmLandModel::GetCashSaved(int index) const {
  return BigNum::Saved(StoreKey(index));
}

bool FarmLandModel::ChangeCashSaved(int index, BigNum count) {
  // A negative count takes seeds out. From a store of 50, -50 leaves 0, while -51 returns false
  // and saves nothing.
  const BigNum store = GetCashSaved(index) + count;
  if (!(store >= BigNum())) return false;
  Settings().SetString(StoreKey(index), store.GetRealString());
  return true;
}

BigNum FarmLandModel::GetUpgradeCash(int layer, int level) const {
  return Cell(layer, level, kCostCell);
}

// Takes the largest blocks first, using ready-made sums, so that a long quote needs few steps: 123
// affordable upgrades become one hundred, two tens and three singles. The discount is applied to
// each block as it is added, and a block that is refused leaves the quote unchanged.
FarmLandModel::Quote FarmLandModel::GetMaxSpendCash(int layer, int start, BigNum cashLeft) const {
  const float discount = StoreManagerModel::Instance().GetCostBoostEffect(layer);
  Quote quote;
  const auto remaining = [&] { return kLastLevel - start - quote.steps; };
  const auto take = [&](int steps, BigNum cost) {
    const BigNum total = (discount == 1 ? cost : cost * discount) + quote.cost;
    if (!(total < cashLeft)) return false;
    quote = {quote.steps + steps, total};
    return true;
  };

  const auto& sums = DataUtil::Get().levelOpenData.at(layer);
  // A block is taken only while more levels than its size remain. When exactly ten are left they
  // go to the singles, which is why that loop may run ten times.
  for (const auto& [steps, cell] : {std::pair{100, kHundredLevelsCell}, {10, kTenLevelsCell}}) {
    while (remaining() > steps && take(steps, BigNum(sums.at(start + quote.steps)[cell]))) continue;
  }
  for (int singles = std::min(remaining(), 10); singles > 0; --singles) {
    if (!take(1, GetUpgradeCash(layer, start + quote.steps))) break;
  }
  return quote;
}

int FarmLandModel::GetThisBonusStartLevel(int level) const {
  // Finds the first bonus level above this one and steps back by one. That needs kBonusLevels
  // sorted and starting no higher than 0. Were they 0, 10 and 25, level 10 would give 10 here and
  // 25 in GetNextBonusLevel.
  const auto next = std::ranges::upper_bound(kBonusLevels, std::max(level, 0));
  return next == kBonusLevels.end() ? -1 : next[-1];
}

int FarmLandModel::GetNextBonusLevel(int level) const {
  const auto next = std::ranges::upper_bound(kBonusLevels, level);
  return next == kBonusLevels.end() ? -1 : *next;
}

int FarmLandModel::GetBonusCoinsCount(int startLevel, int endlevel) const {
  // A bonus level pays when an upgrade reaches it, not when one starts from it, so no level is
  // paid twice. Passing two at once gives 10 coins, or 4 after a prestige.
  const auto reached =
      std::ranges::count_if(kBonusLevels, [&](int level) { return startLevel < level && level <= endlevel; });
  const bool prestige = IdleFarmModel::Instance().GetCurrentPrestige() > 0;
  return static_cast<int>(reached) * (prestige ? kBonusCoinsAfterPrestige : kBonusCoins);
}

StoreLevelData FarmLandModel::GetLevelData(int layer, int level) const {
  const float research = ResearchFactor();
  // The production factor raises both working speed and capacity, so filling takes as long as
  // before but brings more: with a factor of 2, 100 at speed 20 becomes 200 at speed 40, still 5
  // seconds. Walking speed gets the research part alone.
  const float production = research * static_cast<float>(*prestigeTime);
  StoreLevelData data;
  data.openCash = Cell(layer, level, kCostCell);
  data.clerkCount = Cell(layer, level, kClerkCountCell);
  data.walkingSpeed = Cell(layer, level, kWalkingSpeedCell) * research;
  data.workingSpeed = Cell(layer, level, kWorkingSpeedCell) * production;
  data.clerkCapacity = Cell(layer, level, kCapacityCell) * production;
  // This cycle leaves the manager's boosts out, so totalExtraction can differ from GetTotal.
  const BigNum cycle = data.clerkCapacity / data.workingSpeed + BigNum(kWalkLength) / data.walkingSpeed;
  data.totalExtraction = data.clerkCapacity / cycle * data.clerkCount;
  return data;
}

float FarmLandModel::GetTotalTime(int index) const {
  return GetLevelData(index, GetLevel(index)).GetTotalTime(index).GetNum();
}

BigNum FarmLandModel::GetTotalOutput(int index) const {
  return GetLevelData(index, GetLevel(index)).GetTotal(index);
}

}  // namespace torvane
