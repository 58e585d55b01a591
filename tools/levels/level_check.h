#pragma once

#include "levels/level_file.h"

namespace torvane {

using Faults = std::vector<std::string>;

int FixedDealCount(int level);

/// What is wrong with the way the cards lie, or with where the goals and blockers are.
Faults CheckBoard(const LevelData& level);

/// That, and what is wrong with its mechanics, the fixed deals, the difficulty and the target score.
Faults CheckLevel(int number, const LevelData& level);

/// What the level repeats of the `earlier` ones.
Faults CheckVariety(const LevelFile& level, const std::vector<LevelFile>& earlier);

}  // namespace torvane
