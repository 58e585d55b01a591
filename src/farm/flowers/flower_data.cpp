/*
 * Works out a level's bonuses on a straight line between two values, and a flower's experience
 * from its stage and number.
 */
#include "farm/flowers/flower_data.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr int kLastLevel = 499;
constexpr int kExperienceRows = 35;
constexpr std::array kFirstFlowerExp{1000, 3000, 3500, 4000, 5000, 6000, 7000};

/// Runs evenly from the first level's value to the last one's.
int AtLevel(int index, int first, int last) {
  // Multiplies before dividing, or the integer quotient would be 0 below the last level: index 250
  // from 1000 to 2000 gives 1000 + 250000 / 499 = 1501.
  return first + (last - first) * std::clamp(index, 0, kLastLevel) / kLastLevel;
}

}  // namespace

FlowerData::FlowerData(int index)
    : comboBonus(AtLevel(index, 1000, 2000)),
      timeBonusTime(AtLevel(index, 147, 121)),
      timeBonus(AtLevel(index, 500, 1000)) {}

int FlowerData::GetFlowerExp(int flowerCount, int flowerAniType) {
  const int first = kFirstFlowerExp.at(flowerAniType);
  // Stage 1 of flower 36 needs 3000 + 300 * 1 = 3300.
  return first + first / 10 * (flowerCount % kExperienceRows);
}

}  // namespace torvane
