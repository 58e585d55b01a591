/*
 * Keeps the current piggy's gems, its index and a seen flag per piggy in saved integers, and works
 * the status out from them on each query. Added gems enter the saved total at once, while
 * unshownGems, held only in memory, counts those the views still leave out. ShowGems and
 * SetPiggyBought raise changeAction; AddUnshownGems and SetCurrentGems change the total without
 * it.
 */
#include "economy/piggy/piggy_bank_model.h"

#include <algorithm>

#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kGems("piggy_gems");
const SavedInt kIndex("piggy_Index");
const SavedInt kSeen("new_piggy");

}  // namespace

PiggyStatus PiggyBankModel::GetStatus() const {
  return StatusWith(CurrentGems());
}

PiggyStatus PiggyBankModel::StatusWith(int gems) const {
  const int index = PiggyIndex();
  // Index 6 lies past the last entry and gives NotReady, so no piggy follows the sixth.
  if (index < 0 || index >= std::ssize(openLevels)) return PiggyStatus::NotReady;
  if (LevelDataManager::Instance().OpenLevelsCount() < openLevels[index]) return PiggyStatus::NotReady;

  if (gems >= maxGems) return PiggyStatus::Full;
  if (gems > minBuyGems) return PiggyStatus::ReadyToBuy;
  return gems > 0 || kSeen[index].IsSet() ? PiggyStatus::CanNotBuy : PiggyStatus::NewPiggy;
}

int PiggyBankModel::CurrentGems() const {
  return kGems.Get();
}

void PiggyBankModel::SetCurrentGems(int value) {
  kGems.Set(std::min(value, maxGems));
}

int PiggyBankModel::PiggyIndex() const {
  return kIndex.Get();
}

void PiggyBankModel::SetPiggyIndex(int value) {
  kIndex.Set(value);
}

bool PiggyBankModel::AddGems(int gems) {
  if (CurrentGems() >= maxGems) return false;
  ShowGems(AddUnshownGems(gems));
  return true;
}

int PiggyBankModel::AddUnshownGems(int gems) {
  const int before = CurrentGems();
  if (before >= maxGems) return 0;
  SetCurrentGems(SaturatingAdd(before, gems));
  // Measured after the cap: 490 gems plus 40 stops at 500, so 10 is returned and counted as
  // unshown.
  const int added = CurrentGems() - before;
  unshownGems += added;
  return added;
}

void PiggyBankModel::ShowGems(int gems) {
  unshownGems -= std::clamp(gems, 0, unshownGems);
  changeAction.Raise();
}

void PiggyBankModel::SetPiggyBought() {
  // The saved gems stay as they are here; NotifyUserHaveBought sets them to 0 before this call.
  unshownGems = 0;
  kIndex.Add(1);
  changeAction.Raise();
}

void PiggyBankModel::SetNewReaded() {
  kSeen[PiggyIndex()].SetFlag();
}

}  // namespace torvane
