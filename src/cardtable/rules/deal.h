#pragma once

#include <vector>

#include "cardtable/rules/card_type.h"

namespace torvane {

/// The values of a deal that are not ranks.
inline constexpr int kDealRedBonus = 21;
inline constexpr int kDealBlueBonus = 22;
inline constexpr int kDealCandyBonus = 23;
inline constexpr int kDealJoker = 1000;

/// Both lists are empty in a random deal.
struct Deal {
  /// From the top: the first value is drawn first. Cards beyond the list are random.
  std::vector<int> fixedHandCrad;
  /// One for every table card, in the order of the deal.
  std::vector<int> fixedTableCrad;

  bool IsRandom() const { return fixedTableCrad.empty(); }
  bool operator==(const Deal&) const = default;
};

struct DealtCard {
  CardType type;
  int value;
};

/// What a card of `type` becomes when a deal gives it `dealValue`, under the visit's rank shift.
constexpr DealtCard ApplyDealValue(CardType type, int dealValue, int cardValueAdd) {
  const int rank = (dealValue + cardValueAdd) % kRankCount;
  switch (dealValue) {
    case kDealJoker: return {CardType::Joker, kJokerValue};
    case kDealRedBonus: return {CardType::RedBonus, rank};
    case kDealBlueBonus: return {CardType::BlueBonus, rank};
    case kDealCandyBonus: return {CardType::CandyBonus, rank};
    default: return {type == CardType::Joker ? CardType::Normal : type, rank};
  }
}

}  // namespace torvane
