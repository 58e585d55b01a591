#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace torvane {

/// The home screen's two columns of side icons. Each ends above a node that keeps clear of the valley's
/// scenery and of the chests, and shrinks when it holds more than fits. When the right one is the fuller, its
/// last icons move to the foot of the left one: as many as lets both show their icons the largest.
class SideColumns : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  /// How many of the right column's icons stand in the left one now.
  int Lent() const { return lent; }

 private:
  void OnLayout() override;
  void Lend(int count);

  Ref<Node> left;
  Ref<Node> right;
  Ref<Node> leftEnd;
  Ref<Node> rightEnd;
  /// Between icons, as the columns have it.
  float gap = 0;
  /// The right column's icons, in its order.
  std::vector<Ref<Node>> rightIcons;
  int lent = 0;
};

}  // namespace torvane
