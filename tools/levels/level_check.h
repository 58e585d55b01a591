#pragma once

#include "levels/level_file.h"

namespace torvane {

using Faults = std::vector<std::string>;

/// Fixed deals of a level that is not dealt the same way every time: enough for the tries that most players
/// make.
inline constexpr int kFixedDeals = 10;
/// The most by which the bot's win rates on one level's fixed deals may differ.
inline constexpr float kDealTolerance = 0.15f;
/// The bot's games on each fixed deal, enough to tell its rate to within a few points.
inline constexpr int kDealGames = 200;

int FixedDealCount(int level);

/// What is wrong with the way the cards lie, or with where the goals and blockers are.
Faults CheckBoard(const LevelData& level);

/// That, and what is wrong with its mechanics, the fixed deals, the difficulty and the target score.
Faults CheckLevel(int number, const LevelData& level);

/// What the level repeats of the `earlier` ones.
Faults CheckVariety(const LevelFile& level, const std::vector<LevelFile>& earlier);

}  // namespace torvane
