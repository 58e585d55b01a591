#pragma once

#include "engine/core/signal.h"
#include "frame/singleton.h"
#include "levels/chests/chest_reward.h"

namespace torvane {

/// Chest k is on offer from level 10k to level 10k + 9, and gone after that.
class LevelChestModel : public BaseSingleton<LevelChestModel> {
 public:
  static constexpr int kLevelsPerChest = 10;

  /// The chest of the current level; 0, which is none, before the first.
  static int CurrentChest();
  /// The level at which the next chest comes.
  static int TargetLevel() { return (CurrentChest() + 1) * kLevelsPerChest; }

  bool IsDue() const;
  bool IsOpened(int chestIndex) const;
  void SetOpened(int chestIndex);

  // Chest k has row k - 1. The table repeats.
  GameItem GetItemType(int row, int itemIndex) const;
  int GetItemCount(int row, int itemIndex) const;

  /// From the opening of the panel until the rewards are paid.
  bool isOpening = false;
  Signal<> actionChestOpened;
};

}  // namespace torvane
