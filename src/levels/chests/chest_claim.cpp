/*
 * Carries one opening of either kind of chest from the drawn cards to the payout. Begin copies the
 * rewards and sets the model's isOpening; Pay or Abandon has to follow, since the flag blocks
 * another opening until one of them clears it.
 */
#include "levels/chests/chest_claim.h"

#include "engine/core/log.h"
#include "levels/chests/level_chest_model.h"
#include "levels/chests/star_chest_model.h"

namespace torvane {

namespace {

bool& IsOpening(ChestType type) {
  return type == ChestType::StarChest ? StarChestModel::Instance().isOpening
                                      : LevelChestModel::Instance().isOpening;
}

}  // namespace

ChestClaim ChestClaim::Begin(ChestType type) {
  const StarChestModel& stars = StarChestModel::Instance();
  const LevelChestModel& levels = LevelChestModel::Instance();
  ChestClaim claim{type, LevelChestModel::CurrentChest(), {}};
  // At level 25 the number is 2 and the row 1. A star chest uses neither.
  const int row = claim.number - 1;
  for (int card = 0; card < std::ssize(claim.rewards); ++card) {
    // Past its table the star model draws at random on each call, so each value is read once and
    // kept.
    claim.rewards[card] = type == ChestType::StarChest
                              ? ChestReward{stars.GetItemType(card), stars.GetItemCount(card)}
                              : ChestReward{levels.GetItemType(row, card), levels.GetItemCount(row, card)};
  }
  IsOpening(type) = true;
  return claim;
}

void ChestClaim::Announce() const {
  if (type == ChestType::StarChest) {
    StarChestModel::Instance().actionChestChanged.Raise();
  } else {
    LevelChestModel::Instance().actionChestOpened.Raise();
  }
}

void ChestClaim::Pay() const {
  for (const auto [item, count] : rewards) {
    LogDebug("{}={}", EnumName(item), count);
    GameItems::AddItem(item, count);
  }
  // Cleared before SetOpened raises its signal, because the widgets read the flag as they redraw.
  IsOpening(type) = false;
  if (type == ChestType::StarChest) {
    StarChestModel::Instance().SetOpened();
  } else {
    LevelChestModel::Instance().SetOpened(number);
  }
}

void ChestClaim::Abandon() const {
  // Has to precede Announce: a redraw that still saw the flag would show the chest as not ready.
  IsOpening(type) = false;
  Announce();
}

}  // namespace torvane
