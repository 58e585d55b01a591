/*
 * Works out from the current level which chest is on offer, what its cards hold and whether it has
 * been opened. Only the opened flags are saved; the chest follows from the level and its rewards
 * from a fixed table. ChestClaim sets isOpening for the length of an opening and calls SetOpened
 * when it pays.
 */
#include "levels/chests/level_chest_model.h"

#include <algorithm>

#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"

namespace torvane {

namespace {

using enum GameItem;

// Indexed by chest number, counted from 1, and not by table row.
const SavedInt kOpened("level_chest_opened_");

// One row is one chest, with its cards in the order they are shown. The number of rows is also the
// period of the repetition, so adding or removing one changes what later chests pay.
constexpr ChestReward levelBonus[][3] = {
    {{Gems, 20}, {Boost8, 1}, {Gems, 15}},      {{Gems, 15}, {Boost6, 1}, {Gems, 10}},
    {{Gems, 15}, {Lives, 5}, {Gems, 16}},       {{Gems, 10}, {Boost4, 1}, {Gems, 15}},
    {{Gems, 10}, {JackpotDrop, 1}, {Gems, 25}}, {{Gems, 20}, {Lives, 5}, {Gems, 35}},
    {{Gems, 15}, {Boost1, 1}, {Gems, 20}},      {{Gems, 20}, {JackpotDrop, 1}, {Gems, 17}},
    {{Gems, 10}, {Lives, 5}, {Gems, 12}},       {{Gems, 11}, {Boost1, 1}, {Gems, 11}},
    {{Gems, 15}, {Lives, 5}, {Gems, 16}},       {{Gems, 15}, {Boost4, 1}, {Gems, 30}},
    {{Gems, 15}, {Lives, 5}, {Gems, 14}},       {{Gems, 10}, {Boost8, 1}, {Gems, 19}},
    {{Gems, 15}, {JackpotDrop, 1}, {Gems, 10}}, {{Gems, 15}, {Lives, 5}, {Gems, 12}},
    {{Gems, 13}, {Boost5, 1}, {Gems, 16}},      {{Gems, 15}, {Boost2, 1}, {Gems, 20}},
    {{Gems, 20}, {Lives, 5}, {Gems, 11}},       {{Gems, 10}, {Boost3, 1}, {Gems, 12}},
    {{Gems, 20}, {Boost5, 1}, {Gems, 11}},      {{Gems, 20}, {Lives, 5}, {Gems, 13}},
    {{Gems, 10}, {Boost8, 1}, {Gems, 13}},      {{Gems, 10}, {JackpotDrop, 1}, {Gems, 15}},
    {{Gems, 10}, {Lives, 5}, {Gems, 17}},       {{Gems, 12}, {Boost4, 1}, {Gems, 15}},
    {{Gems, 18}, {Boost5, 1}, {Gems, 13}},      {{Gems, 20}, {JackpotDrop, 5}, {Gems, 16}},
    {{Gems, 10}, {Boost3, 1}, {Gems, 18}},      {{Gems, 10}, {Boost5, 1}, {Gems, 15}},
    {{Gems, 10}, {Lives, 5}, {Gems, 15}},       {{Gems, 15}, {Boost8, 1}, {Gems, 20}},
    {{Gems, 13}, {Boost6, 1}, {Gems, 12}},      {{Gems, 15}, {Lives, 5}, {Gems, 17}},
    {{Gems, 13}, {Boost4, 1}, {Gems, 13}},      {{Gems, 12}, {Boost5, 1}, {Gems, 15}},
    {{Gems, 11}, {JackpotDrop, 5}, {Gems, 19}}, {{Gems, 13}, {Boost8, 1}, {Gems, 14}},
    {{Gems, 12}, {Boost5, 1}, {Gems, 25}},      {{Gems, 20}, {Lives, 5}, {Gems, 15}},
    {{Gems, 10}, {JackpotDrop, 1}, {Gems, 15}}, {{Gems, 13}, {Boost1, 1}, {Gems, 19}},
    {{Gems, 18}, {Lives, 5}, {Gems, 10}}};

// Chest 0 asks for row -1, which is raised to row 0. With 43 rows, chest 44 has row 43, which
// wraps to 0 and pays the same as chest 1. The card index is not checked and must be 0 to 2.
const ChestReward& RewardAt(int row, int itemIndex) {
  return levelBonus[std::max(row, 0) % std::ssize(levelBonus)][itemIndex];
}

}  // namespace

int LevelChestModel::CurrentChest() {
  // Integer division: level 9 gives 0, level 29 gives 2 and level 30 gives 3.
  return LevelDataManager::Instance().CurrentLevel() / kLevelsPerChest;
}

bool LevelChestModel::IsDue() const {
  // Looks at the current chest alone, so at level 30 an unopened chest 2 no longer counts.
  return CurrentChest() >= 1 && !IsOpened(CurrentChest()) && !isOpening;
}

bool LevelChestModel::IsOpened(int chestIndex) const {
  return kOpened[chestIndex].IsSet();
}

// Takes the number from the claim, since the current chest may have changed since the opening
// began. The flag is set before the signal, so that listeners asking IsDue find the chest opened.
void LevelChestModel::SetOpened(int chestIndex) {
  kOpened[chestIndex].SetFlag();
  actionChestOpened.Raise();
}

GameItem LevelChestModel::GetItemType(int row, int itemIndex) const {
  return RewardAt(row, itemIndex).item;
}

int LevelChestModel::GetItemCount(int row, int itemIndex) const {
  return RewardAt(row, itemIndex).count;
}

}  // namespace torvane
