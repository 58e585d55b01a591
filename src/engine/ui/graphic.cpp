/*
 * Covers its node's rectangle unless a subclass says otherwise, and adds itself to the scope
 * whenever it is arranged.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/binder.h"
#include "engine/ui/draw_order.h"

namespace torvane {

Rect Graphic::Area() const {
  return GetNode().LocalRect();
}

void Graphic::Bind(Binder& bind) {
  bind.Field("color", color).Field("alpha", color.a).Field("catchesTaps", catchesTaps);
}

void Graphic::OnArrange(DrawScope& scope) {
  scope.Add(*this);
}

}  // namespace torvane
