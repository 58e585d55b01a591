#pragma once

#include <algorithm>
#include <array>

namespace torvane {

inline constexpr int kLevelCount = 500;

/// These play their first deal on every visit, because a lesson or a first impression depends on it.
inline constexpr std::array kFixedAllTimeStages{1, 2, 3, 4, 5, 17};

inline constexpr std::array kHardLevels{
    16,  19,  25,  31,  35,  38,  44,  50,  56,  60,  62,  63,  68,  69,  70,  75,  78,  79,
    85,  88,  92,  95,  100, 105, 109, 111, 118, 119, 126, 132, 135, 136, 138, 141, 146, 148,
    151, 156, 161, 162, 170, 178, 183, 187, 190, 197, 199, 210, 220, 229, 230, 234, 241, 245,
    247, 260, 268, 269, 272, 285, 288, 290, 298, 299, 309, 310, 316, 321, 325, 328, 333, 338,
    343, 353, 363, 365, 369, 376, 381, 384, 389, 392, 394, 403, 411, 413, 414};

constexpr bool AlwaysPlaysFirstDeal(int level) {
  return std::binary_search(kFixedAllTimeStages.begin(), kFixedAllTimeStages.end(), level);
}

constexpr bool IsHardLevel(int level) {
  return std::binary_search(kHardLevels.begin(), kHardLevels.end(), level);
}

}  // namespace torvane
