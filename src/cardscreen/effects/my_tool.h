#pragma once

#include <vector>

#include "engine/core/math.h"

namespace torvane {

class MyTool {
 public:
  /// `smooth` points of a circular arc from `startPos` to `endPos`, clockwise when `isDeasil`. A `bend`
  /// of 0.5 gives a quarter circle, and a smaller one a flatter arc.
  static std::vector<Vec3> GetCurve(Vec3 startPos, Vec3 endPos, float bend, int smooth, bool isDeasil);
};

}  // namespace torvane
