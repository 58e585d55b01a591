#pragma once

#include <functional>

#include "levels/level_file.h"
#include "levels/shape.h"

namespace torvane {

/// Makes levels 1 to `last`, the same ones for the same shapes and seed. `onLevel` gets each when it is
/// done. Throws an Error if a level cannot be made from any shape.
void GenerateLevels(const std::vector<Shape>& shapes, std::uint64_t seed, int last,
                    const std::function<void(const LevelFile&)>& onLevel);

/// Deals anew each of the level's fixed deals that is too easy or too hard beside its random deals, and adds
/// the missing ones; the board, the piles and the target stay. False if some deal could not be found.
bool Redeal(int number, LevelData& level, std::uint64_t seed);

}  // namespace torvane
