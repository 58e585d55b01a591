/*
 * Keeps a saved tally for each booster and forwards its changes to DataManager. ChangeCount does
 * both in one call, clears the checked mark when the tally reaches 0, and signals bonuses.
 */
#include "economy/tools/booster_model.h"

#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kCount("booster_count_");
const SavedInt kChecked("booster_checked_");
const SavedInt kNewAdd("booster_new_add_");

/// Some rewards carry values beyond the members; those are saved by number.
std::string KeyName(BoosterType type) {
  // Members are saved by name, so reordering the enum keeps their tallies but renaming a member
  // loses its own. A value without a name, such as 42, is saved under "42".
  const std::string_view name = EnumName(type);
  return name.empty() ? std::to_string(Index(type)) : std::string(name);
}

}  // namespace

int BoosterModel::GetCount(BoosterType type) const {
  return kCount[KeyName(type)].Get();
}

bool BoosterModel::ChangeCount(BoosterType type, int count, bool isBonus) {
  const int tally = SaturatingAdd(GetCount(type), count);
  // A tally below 0 is not stored: 2 with a change of -3 stays 2, and the call returns false.
  if (tally >= 0) kCount[KeyName(type)].Set(tally);
  if (tally == 0) SetChecked(type, false);
  if (count > 0 && isBonus) {
    actionAddCountOrTime.Raise();
    kNewAdd[KeyName(type)].SetFlag();
  }

  if (type == BoosterType::Undo) {
    DataManager::ChangeUnDoCount(count);
  } else if (type >= BoosterType::Joker && type <= BoosterType::Fireworks) {
    // The range test relies on the enum's order. Values beyond the members change only the tally.
    DataManager::ChangeToolCount(type, count);
  }
  return tally >= 0;
}

void BoosterModel::SetChecked(BoosterType type, bool isChecked) {
  kChecked[KeyName(type)].SetFlag(isChecked);
  OnChangeBoosterType.Raise();
}

}  // namespace torvane
