#pragma once

#include <optional>

#include "engine/core/enum.h"

namespace torvane {

class Binder;
class Node;
struct DrawScope;

/// Back to front.
TORVANE_ENUM(SortingLayer, Default, Card, TipMask, Tip, BonusTip, UIFront, Panel, Fade);

/// Takes a node and all below it out of tree order, to be sorted by layer, order and the node's depth.
/// A layer or order that is not set is that of the nearest Sorting above.
class Sorting {
 public:
  SortingLayer Layer() const { return layer.value_or(SortingLayer::Default); }
  void SetLayer(SortingLayer value) { layer = value; }
  int Order() const { return order.value_or(0); }
  void SetOrder(int value) { order = value; }

 protected:
  void BindSorting(Binder& bind);
  void Sort(const Node& node, DrawScope& scope) const;

 private:
  std::optional<SortingLayer> layer;
  std::optional<int> order;
};

}  // namespace torvane
