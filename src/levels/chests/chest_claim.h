#pragma once

#include "engine/core/enum.h"
#include "levels/chests/chest_reward.h"

namespace torvane {

TORVANE_ENUM(ChestType, LevelChest, StarChest);

/// One opening of a chest. What is paid is this copy, whatever has happened since the cards were shown.
struct ChestClaim {
  /// Draws the rewards of the present chest of that kind, which counts as opening until Pay or Abandon.
  static ChestClaim Begin(ChestType type);

  /// Has the chest's widget redraw.
  void Announce() const;
  void Pay() const;
  /// Leaves the chest to be opened again.
  void Abandon() const;

  ChestType type = ChestType::LevelChest;
  /// Of a level chest.
  int number = 0;
  ChestRewards rewards;
};

}  // namespace torvane
