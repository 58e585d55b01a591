#pragma once

#include <functional>

#include "levels/level_file.h"
#include "levels/shape.h"

namespace torvane {

/// Makes levels 1 to `last`, the same ones for the same shapes and seed. `onLevel` gets each when it is
/// done. Throws an Error if a level cannot be made from any shape.
void GenerateLevels(const std::vector<Shape>& shapes, std::uint64_t seed, int last,
                    const std::function<void(const LevelFile&)>& onLevel);

}  // namespace torvane
