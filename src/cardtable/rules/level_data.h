#pragma once

#include <vector>

#include "cardtable/rules/cell_grid.h"
#include "cardtable/rules/deal.h"
#include "engine/core/math.h"

namespace torvane {

/// The counters cannot go higher than there are pictures for them.
inline constexpr int kMaxChain = 4;
inline constexpr int kMaxKelp = 5;
/// The goal panel has room for this many gold and blue cards together.
inline constexpr int kMaxGoalCards = 5;

/// One level's layout file, as read by `ReadLevel`.
struct LevelData {
  int handCardCount = 0;
  /// Jokers in the left pile.
  int bossCardCount = 0;
  bool isUseSave = false;
  int targetScore = 0;
  /// The run target; 0 for none.
  int targetCombo = 0;
  int kelpMax = 0;
  int chainMax = kMaxChain;
  CellGrid map;
  /// Each is empty, or has an entry for every table card in the order of the deal.
  std::vector<Vec2> tableCardPos;
  std::vector<float> tableCardAngle;
  std::vector<Deal> deals;
  /// 0 fits the board to its grid.
  float mapScale = 0;

  /// The gold cards to take.
  int TargetCard() const;
  /// The blue cards to take: fewer than were dealt, or negative, where gold cards use up the goal panel.
  int BlueCardCount() const;

  /// The deal for the `visit`-th entry (from 1) into `level`: each fixed deal once, then random ones.
  Deal DealFor(int level, int visit) const;

  bool operator==(const LevelData&) const = default;
};

}  // namespace torvane
