#pragma once

#include <array>
#include <vector>

#include "economy/tools/booster_type.h"
#include "engine/core/object.h"

namespace torvane {

class Label;
class Node;

/// A reward as ten counts: coins, lives, the seven tools and undo steps.
using BonusVector = std::array<int, 10>;

inline constexpr int kCoinSlot = 0;
inline constexpr int kLivesSlot = 1;

/// Also of the undo.
constexpr int ToolSlot(BoosterType tool) {
  return Index(tool) + 2;
}

// Marks in the lives slot, for what has been granted elsewhere and is only to be shown.
inline constexpr int kUnlimitedLivesMark = -1;
inline constexpr int kMaxLivesMark = -2;

void GrantBonus(const BonusVector& bonus);

/// Fills the `BonusSlots` template: only the slots that hold something are shown.
void ShowBonusSlots(const BonusVector& bonus, const std::vector<Ref<Node>>& slots,
                    const std::vector<Ref<Label>>& texts);

/// A reward of one kind.
constexpr BonusVector BonusOf(int slot, int count) {
  BonusVector bonus{};
  bonus.at(slot) = count;
  return bonus;
}

}  // namespace torvane
