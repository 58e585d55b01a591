#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

TORVANE_ENUM(AnchorType, Point, Area);

/// Marks a place or an area in a layout.
class Anchor : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  AnchorType anchorType = AnchorType::Point;
};

/// Notes the control points of a curve in a layout.
class BesselCurve : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  Vec3 startPos{0};
  Vec3 endPos{0};
  Vec3 tangentPosA{0};
  Vec3 tangentPosB{0};
  int curvePointsCount = 10;
  std::vector<Vec3> curvePoints;
};

}  // namespace torvane
