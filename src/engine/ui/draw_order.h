#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/sorting.h"

namespace torvane {

class DrawList;
class Graphic;
class Node;
class PointerTarget;

/// Something drawn, or something that takes the pointer. Valid until the scene next changes.
struct DrawItem {
  Node* node = nullptr;
  /// One of these two is set.
  Graphic* graphic = nullptr;
  PointerTarget* target = nullptr;
  /// In world units.
  Rect clip;
  /// Of the groups around it.
  float alpha = 1;
  /// Moved only by a decoration that loops, which is drawn at a lower rate.
  bool ambient = false;
};

/// What a node inherits from those above it. Its components change it in OnArrange, and the outcome holds
/// for the node itself and all below.
struct DrawScope {
  void Add(Graphic& graphic) { items->push_back({.graphic = &graphic}); }
  void Add(PointerTarget& target) {
    if (forTaps) items->push_back({.target = &target});
  }

  std::vector<DrawItem>* items;
  bool forTaps;
  Rect clip;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  float depth = 0;
  float alpha = 1;
  bool blocksTaps = true;
  /// Set by a component whose node and all below move for ever on their own, as a decoration does, and for
  /// the targets of endless tweens.
  bool ambient = false;
  /// Set for what the player watches to act, which is never a decoration, though it loops.
  bool watched = false;
  /// How many nodes up the nearest Clip is; negative if there is none.
  int belowClip = -1;
};

/// A component that moves its node, and what lies below, for ever on its own, by routines or by tweens that
/// start one another. What it moves is drawn at the lower rate of decorations.
class Decoration : public Component {
 public:
  void OnArrange(DrawScope& scope) override { scope.ambient = true; }
};

/// Marks its node, and all below, as what the player watches to act, as a hand that shows where to tap: it
/// moves at the full rate, though it loops.
class Watched : public Component {
 public:
  void OnArrange(DrawScope& scope) override { scope.watched = true; }
};

/// The live graphics of the scene, back to front, without those in clear groups or far outside their clip.
std::vector<DrawItem> GraphicsInOrder();

/// The live graphics and pointer targets, back to front, clear or not, unless their group lets taps through.
std::vector<DrawItem> TappablesInOrder();

/// Fills the list with the scene as the View sees it. Needs no window.
void BuildDrawList(DrawList& list);

}  // namespace torvane
