#pragma once

#include <array>
#include <string>
#include <string_view>

namespace torvane {

// What the game and the tool that bakes its tables must agree on.

inline constexpr int kLandCount = 30;
inline constexpr int kLandLevels = 800;
inline constexpr int kElevatorRows = 2400;
inline constexpr int kWarehouseRows = 2400;
inline constexpr int kManagerRows = 269;
inline constexpr int kFarmKeyLength = 16;

/// The cells of a level table's row, after its first column.
enum LevelCell { kCostCell, kCapacityCell, kWorkingSpeedCell, kWalkingSpeedCell, kClerkCountCell };
/// The cells of an "_open" table's row: the summed cost of that many upgrades.
enum OpenCell { kTenLevelsCell, kHundredLevelsCell };

/// A clerk's way there and back, in the unit of the walking speed.
inline constexpr float kWalkLength = 4;

inline constexpr std::array<std::string_view, kLandCount> kLandSeedPrices = {
    "10",     "1K",     "30K",    "600K",   "20M",    "2.4B",   "48B",   "960B",   "19.2T",  "383T",
    "768aa",  "30.7ab", "1.53ac", "30.7ac", "614.ac", "12.2ae", "245ae", "4.91af", "98.3af", "1.96ag",
    "19.6ah", "19.6ai", "19.6aj", "19.6ak", "19.6al", "196am",  "196an", "294ao",  "589ap",  "1.47ar"};
inline constexpr std::array<int, kLandCount> kLandCardPrices = {1,  10, 16, 19, 22, 24, 25, 35, 35, 35,
                                                                36, 36, 36, 36, 36, 37, 37, 37, 37, 37,
                                                                37, 37, 38, 38, 38, 50, 50, 50, 50, 50};
/// Levels as the player sees them, from 1.
inline constexpr std::array kBonusLevels = {0, 10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800};

/// Scrambles, and so also unscrambles. The key counts as UTF-16 of which only the first 16 bytes are used,
/// so every odd byte stays plain.
inline std::string ScrambleTable(std::string bytes, std::string_view key) {
  for (size_t i = 0; i < bytes.size(); i += 2) bytes[i] ^= key.at(i % kFarmKeyLength / 2);
  return bytes;
}

}  // namespace torvane
