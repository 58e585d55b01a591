#pragma once

#include "engine/core/enum.h"

namespace torvane {

TORVANE_ENUM(CardType, Hand, Normal, Joker, JokerLeft, Bandage, Key, Lock, Moss, Vine, UpDown, Chain, Kelp,
             MossUpDown, Leaf, VineUpDown, RedBonus, BlueBonus, CandyBonus);

/// Ranks run from 0, the Ace, to 12, the King.
inline constexpr int kRankCount = 13;
inline constexpr int kJokerValue = 100;
/// The open value before a level's first draw.
inline constexpr int kNoOpenValue = -100;

inline constexpr int kArrowUp = 0;
inline constexpr int kArrowDown = 1;
inline constexpr int kKeyGroupCount = 5;
inline constexpr int kMossGroupCount = 2;

constexpr bool IsMoss(CardType type) {
  return type == CardType::Moss || type == CardType::MossUpDown;
}

constexpr bool IsVine(CardType type) {
  return type == CardType::Vine || type == CardType::VineUpDown;
}

/// Whether the card's rank steps at every draw.
constexpr bool HasArrow(CardType type) {
  return type == CardType::UpDown || type == CardType::MossUpDown || type == CardType::VineUpDown;
}

constexpr bool IsBonusCard(CardType type) {
  return type == CardType::RedBonus || type == CardType::BlueBonus || type == CardType::CandyBonus;
}

}  // namespace torvane
