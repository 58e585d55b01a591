#pragma once

#include <array>

namespace torvane {

/// How flowers grow, and the seeds that a level gives for them. Dormant.
class FlowerData {
 public:
  /// The last growth stage.
  static constexpr int kFullBloom = 6;
  static constexpr int water = 200;
  static constexpr std::array manure{2, 200, 50};
  /// The kinds, in the order in which they are handed out.
  static constexpr std::array<int, 60> flowerType{0, 1, 2, 3, 4, 5, 6, 7, 3, 5, 4, 0, 0, 1, 1, 3, 2, 4, 2, 3,
                                                  5, 0, 3, 0, 5, 2, 2, 2, 2, 2, 4, 5, 1, 5, 4, 0, 0, 3, 0, 0,
                                                  2, 2, 5, 2, 2, 1, 2, 1, 2, 1, 3, 4, 3, 4, 3, 5, 0, 5, 0, 5};

  /// The bonuses of the level with that index; beyond the last level, those of the last.
  explicit FlowerData(int index);

  /// The experience that a flower needs to leave a stage. It rises over 35 flowers and then starts again.
  static int GetFlowerExp(int flowerCount, int flowerAniType);

  int cardBonus = 10;
  int comboBonus;
  int timeBonusTime;
  int timeBonus;
};

}  // namespace torvane
