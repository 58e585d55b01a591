#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

/// The home screen's two columns of side icons. Each ends above a node that keeps clear of the valley's
/// scenery and of the chests, and shrinks when it holds more than fits. When the right one is the fuller, its
/// last icons move to the foot of the left one: as many as lets both show their icons the largest. A chest
/// stands at the foot of its column while the column has room left for it, and else in its own place.
class SideColumns : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  /// How many of the right column's icons stand in the left one now.
  int Lent() const { return lent; }

 private:
  void OnLayout() override;
  void Lend(int count);
  void PlaceChest(Node& chest, Vec2 rest, const Node& column, const Node& end) const;

  Ref<Node> left;
  Ref<Node> right;
  Ref<Node> leftEnd;
  Ref<Node> rightEnd;
  Ref<Node> leftChest;
  Ref<Node> rightChest;
  /// Where the chests stand when their column has no room for them, as laid out.
  Vec2 leftChestRest{0};
  Vec2 rightChestRest{0};
  /// Between icons, as the columns have it.
  float gap = 0;
  /// The right column's icons, in its order.
  std::vector<Ref<Node>> rightIcons;
  int lent = 0;
};

}  // namespace torvane
