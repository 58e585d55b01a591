/*
 * Binds an optional layer and order and writes them to a DrawScope. One that is not set leaves the
 * scope's value standing, while the depth is replaced by the node's own world z.
 */
#include "engine/ui/sorting.h"

#include "engine/scene/binder.h"
#include "engine/ui/draw_order.h"

namespace torvane {

void Sorting::BindSorting(Binder& bind) {
  bind.Property<SortingLayer>("layer", [this](SortingLayer value) { layer = value; });
  bind.Property<int>("order", [this](int value) { order = value; });
}

void Sorting::Sort(const Node& node, DrawScope& scope) const {
  scope.layer = layer.value_or(scope.layer);
  scope.order = order.value_or(scope.order);
  scope.depth = node.WorldPosition().z;
}

}  // namespace torvane
