#pragma once

#include <string_view>
#include <vector>

#include "economy/rewards/bonus_vector.h"
#include "engine/core/math.h"
#include "engine/layout/layout.h"

namespace torvane {

class Gold;
class Label;

/// What each coin of a fountain is worth: a tenth of the amount but at least 1, and the last one the rest.
std::vector<int> CoinShares(int amount);

/// Shows an amount as a heap of coins that fly to a counter one by one. Each is credited as it lands.
class CoinFountain : public Component {
 public:
  /// Plays the fountain of that layout at a place in `parent`, and ends with its last coin. The coins fly
  /// on, and are paid, even if `parent` is hidden or the caller stops waiting.
  static Routine Play(std::string_view layout, Ref<Node> parent, int amount, Ref<Gold> counter,
                      Vec2 place = Vec2(0));
  /// Flies the coins to the screen's counter; the reward dialog then pays whatever else there is.
  static Routine PayBonus(std::string_view layout, BonusVector bonus);

  void Bind(Binder& bind) override;

 private:
  Routine ShowGold(int amount);
  Routine AddGold(int index, int value);
  Node& AddCoin();

  Ref<Label> goldCountText;
  LayoutName coinTemplate;
  /// Half the size of the heap, and its middle.
  Vec2 scatter{70, 10};
  Vec2 heap{0, 35};
  /// The least and the most by which a waiting coin bobs.
  Vec2 bob{10, 19};
  /// Between a coin's swing away from the counter and its flight.
  float hoverTime = 0;
  float flightTime = 1;
  Ref<Gold> counter;
};

}  // namespace torvane
