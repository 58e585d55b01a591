#pragma once

#include <optional>

#include "cardtable/rules/card_type.h"

namespace torvane {

/// What one integer of a layout's grid stands for. Codes come in pairs: odd face up, even face down.
struct MapCellCode {
  /// Not used by layouts: the card table sets up hand cards with it.
  static constexpr int kHand = -1;
  static constexpr int kEmpty = 0;
  static constexpr int kPlain = 1;
  static constexpr int kJoker = 5;
  static constexpr int kLast = 90;

  CardType type = CardType::Normal;
  bool gold = false;
  bool blue = false;
  /// Of a key, lock, moss or vine.
  int group = 0;
  /// kArrowUp or kArrowDown, for the types that have an arrow.
  int upDown = kArrowUp;
  bool faceDown = false;

  /// Throws an Error for a code that makes no card.
  static MapCellCode Decode(int code);

  /// Empty for a combination that has no code, such as a gold key.
  std::optional<int> Encode() const;

  bool operator==(const MapCellCode&) const = default;
};

}  // namespace torvane
