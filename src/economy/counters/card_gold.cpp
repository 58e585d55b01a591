#include "economy/counters/card_gold.h"

#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kGoldCards("gold_card");

}  // namespace

int CardGold::Count() {
  return kGoldCards.Get();
}

void CardGold::SetCount(int value) {
  kGoldCards.Set(value);
  actionCardChanged->Raise();
}

}  // namespace torvane
