/*
 * Keeps the saved flags and counts behind the rating prompt, and raises actionChange when a prompt
 * falls due or a tap is counted.
 */
#include "platform/rate/item_rate_model.h"

#include <algorithm>

#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kHasPopUp("rate_has_popup");
const SavedInt kGoodTimes("rate_good");
const SavedInt kBadTimes("rate_bad");

}  // namespace

bool ItemRateModel::ShouldRateUIPopUp(int level) const {
  // Level 12 gives true on each call until SetRateUIHasPopUp(12) sets that level's own flag; 13 is
  // not in the list and gives false.
  if (std::ranges::count(popUplevels, level) == 0 || kHasPopUp[level].Get() != 0) return false;
  actionChange->Raise();
  return true;
}

void ItemRateModel::SetRateUIHasPopUp(int level) {
  kHasPopUp[level].SetFlag();
}

int ItemRateModel::GetUserGoodTimes() const {
  return kGoodTimes.Get();
}

int ItemRateModel::GetUserBadTimes() const {
  return kBadTimes.Get();
}

void ItemRateModel::GoodTaped() {
  kGoodTimes.Add(1);
  actionChange->Raise();
}

void ItemRateModel::BadTaped() {
  kBadTimes.Add(1);
  actionChange->Raise();
}

}  // namespace torvane
