#pragma once

#include <string>

#include "cardtable/rules/level_data.h"

namespace torvane {

/// A hand-drawn board, as described in docs/levels.md.
struct Shape {
  std::string name;
  /// One bare board for each size, stacking and mirror image: plain cards with their places and scale.
  std::vector<LevelData> cuts;
};

/// Throws an Error that names the file and the shape.
std::vector<Shape> ReadShapes(const std::string& path);

}  // namespace torvane
