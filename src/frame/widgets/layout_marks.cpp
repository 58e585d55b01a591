/*
 * Registers two components that only hold layout data: each binds its fields by name, and nothing
 * here computes or draws the curve.
 */
#include "frame/widgets/layout_marks.h"

#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(Anchor);
TORVANE_COMPONENT(BesselCurve);

void Anchor::Bind(Binder& bind) {
  bind.Field("anchorType", anchorType);
}

void BesselCurve::Bind(Binder& bind) {
  bind.Field("startPos", startPos)
      .Field("endPos", endPos)
      .Field("tangentPosA", tangentPosA)
      .Field("tangentPosB", tangentPosB)
      .Field("curvePointsCount", curvePointsCount)
      .Field("curvePoints", curvePoints);
}

}  // namespace torvane
