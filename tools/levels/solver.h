#pragma once

#include <optional>

#include "levels/simulation.h"

namespace torvane {

/// How many positions a search keeps after each move. A wider one is slower and misses fewer wins.
inline constexpr int kQuickSearch = 128;
inline constexpr int kThoroughSearch = 32768;

/// A short way to pass the level, found with every card in view and without the save slot. Cards that a leaf
/// or a candy card will add are counted as useless.
std::optional<std::vector<Move>> Solve(const Position& start, int maxWidth = kThoroughSearch);

/// Whether the level can be passed from here whatever chance does: with useless leaf and candy cards, and
/// with every choice of cards that a blue bonus card might take.
bool ProveWinnable(const Position& start, int maxWidth = kThoroughSearch);

}  // namespace torvane
