/*
 * Keeps the star chest's saved count and index and chooses its cards. Sent stars are saved at
 * once, but starsOnTheWay holds them back from GetStarCount until they land. SetOpened empties the
 * chest and advances the index, which selects the table row; once the ten rows are used up, the
 * cards are drawn at random.
 */
#include "levels/chests/star_chest_model.h"

#include <algorithm>
#include <utility>

#include "engine/app.h"
#include "frame/state/saved_int.h"

namespace torvane {

namespace {

using enum GameItem;

const SavedInt kStarCount("star_chest_star_count");
const SavedInt kChestIndex("star_chest_index");
const SavedInt kEverOpened("star_chest_opened");

constexpr ChestReward starBonus[][3] = {
    {{Gems, 25}, {Boost8, 1}, {Gems, 10}}, {{Gems, 15}, {JackpotDrop, 1}, {Gems, 10}},
    {{Gems, 13}, {Lives, 5}, {Gems, 8}},   {{Gems, 10}, {Boost6, 1}, {Gems, 15}},
    {{Gems, 10}, {Boost2, 1}, {Gems, 12}}, {{Gems, 20}, {Lives, 5}, {Gems, 12}},
    {{Gems, 15}, {Boost3, 1}, {Gems, 13}}, {{Gems, 20}, {JackpotDrop, 1}, {Gems, 18}},
    {{Coins, 10}, {Lives, 5}, {Gems, 11}}, {{Gems, 20}, {Boost8, 1}, {Gems, 16}}};

constexpr int kPrizeCard = 1;
constexpr int kJackpotPercent = 20;
constexpr int kFewestGems = 9;
constexpr int kMostGems = 14;

}  // namespace

int StarChestModel::GetStarCount() const {
  // With 12 saved and 3 on the way the chest shows 9. Each landing then raises that by one without
  // another save.
  return kStarCount.Get() - starsOnTheWay;
}

void StarChestModel::SendStars(int count) {
  // Settles an earlier batch, whose remainder would be lost when starsOnTheWay is overwritten
  // below.
  LandSentStars();
  // With 18 stars in the chest and 3 sent, 2 are stored and one is dropped. A negative count
  // stores none. The inner max keeps the upper bound from falling below the lower, which
  // std::clamp does not allow.
  const int stored = std::clamp(count, 0, std::max(MAX_STARS - GetStarCount(), 0));
  kStarCount.Add(stored);
  starsOnTheWay = stored;
}

void StarChestModel::AddOneStar() {
  if (starsOnTheWay > 0) {
    --starsOnTheWay;
  } else if (IsFull()) {
    return;
  } else {
    kStarCount.Add(1);
  }
  actionStarChanged.Raise();
}

void StarChestModel::LandSentStars() {
  if (std::exchange(starsOnTheWay, 0) > 0) actionStarChanged.Raise();
}

bool StarChestModel::IsOpened() const {
  return kEverOpened.IsSet();
}

void StarChestModel::SetOpened() {
  kEverOpened.SetFlag();
  // Cleared along with the count, or GetStarCount would fall below zero.
  starsOnTheWay = 0;
  kStarCount.Set(0);
  kChestIndex.Add(1);
  actionChestChanged.Raise();
}

int StarChestModel::GetChestIndex() const {
  return std::max(kChestIndex.Get(), 0);
}

GameItem StarChestModel::GetItemType(int itemIndex) const {
  if (GetChestIndex() < std::ssize(starBonus)) return starBonus[GetChestIndex()][itemIndex].item;
  if (itemIndex != kPrizeCard) return Gems;
  // Card 1 is the prize: a roll below 20 gives the jackpot drop, any other a boost from Boost3 to
  // Boost6.
  if (RandomRange(0, 100) < kJackpotPercent) return JackpotDrop;
  return static_cast<GameItem>(RandomRange(Index(Boost3), Index(Boost6) + 1));
}

std::vector<GameItem> StarChestModel::PossibleItems() const {
  std::vector<GameItem> items;
  const auto add = [&items](GameItem item) {
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
  };
  add(Gems);
  if (GetChestIndex() < std::ssize(starBonus)) {
    for (const ChestReward& card : starBonus[GetChestIndex()]) add(card.item);
    return items;
  }
  // Has to match the range drawn in GetItemType, or the preview would differ from what can be
  // paid.
  for (int tool = Index(Boost3); tool <= Index(Boost6); ++tool) add(static_cast<GameItem>(tool));
  add(JackpotDrop);
  return items;
}

int StarChestModel::GetItemCount(int itemIndex) const {
  if (GetChestIndex() < std::ssize(starBonus)) return starBonus[GetChestIndex()][itemIndex].count;
  // Agrees with GetItemType though drawn apart from it: the prize card counts one whichever item
  // comes up, and the others hold gems.
  return itemIndex == kPrizeCard ? 1 : RandomRange(kFewestGems, kMostGems + 1);
}

}  // namespace torvane
