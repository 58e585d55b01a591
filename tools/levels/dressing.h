#pragma once

#include <optional>

#include "levels/curve.h"

namespace torvane {

/// Puts the goal cards and the plan's blockers on a bare board and turns some of it face down. Empty when
/// they found no room this time.
std::optional<LevelData> DressBoard(const LevelData& bare, const LevelPlan& plan, RandomSource& random);

}  // namespace torvane
