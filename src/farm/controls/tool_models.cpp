/*
 * Keeps the farm tools' numbers in saved settings. The sickle and shovel setters store first and
 * raise their signal afterwards, so a listener that reads back gets the new value. The shovel
 * check lives in memory alone, and the gold cards pass straight through to CardGold.
 */
#include "farm/controls/tool_models.h"

#include "economy/counters/card_gold.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kSickles("Sickle_count");
const SavedInt kShovels("shovel_count");
const SavedInt kUpgradeSteps("farm_upgrade_steps");
constexpr int kStepModes = 3;

}  // namespace

int SickleItemModel::Count() const {
  return kSickles.Get();
}

void SickleItemModel::SetCount(int value) {
  kSickles.Set(value);
  actionChanged.Raise();
}

void ShovelItemModel::SetChecked(bool value) {
  isChecked = value;
  actionCheckChanged.Raise();
}

int ShovelItemModel::Count() const {
  return kShovels.Get();
}

void ShovelItemModel::SetCount(int value) {
  kShovels.Set(value);
  actionCountChanged.Raise();
}

int PickItemModel::Count() const {
  return CardGold::Count();
}

void PickItemModel::SetCount(int value) {
  CardGold::SetCount(value);
}

UpgradeSteps UpgradeTimesModel::Steps() const {
  const int saved = kUpgradeSteps.Get();
  // A saved number outside 0 to 2 counts as Upgrade1, so the cast cannot yield an unnamed mode.
  return saved >= 0 && saved < kStepModes ? static_cast<UpgradeSteps>(saved) : UpgradeSteps::Upgrade1;
}

void UpgradeTimesModel::SetSteps(UpgradeSteps value) {
  kUpgradeSteps.Set(static_cast<int>(value));
}

void UpgradeTimesModel::ChangeSteps() {
  // Wraps from the last mode to the first: (2 + 1) % 3 = 0.
  SetSteps(static_cast<UpgradeSteps>((static_cast<int>(Steps()) + 1) % kStepModes));
  actionStepsChanged.Raise();
}

}  // namespace torvane
