#pragma once

#include <array>

#include "economy/rewards/game_items.h"

namespace torvane {

/// One of the three cards of a chest.
struct ChestReward {
  GameItem item = GameItem::Gems;
  int count = 0;
};

using ChestRewards = std::array<ChestReward, 3>;

}  // namespace torvane
