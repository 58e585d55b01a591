#pragma once

#include <vector>

#include "engine/core/math.h"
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
  /// How many nodes up the nearest Clip is; negative if there is none.
  int belowClip = -1;
};

/// The live graphics of the scene, back to front, without those in clear groups or far outside their clip.
std::vector<DrawItem> GraphicsInOrder();

/// The live graphics and pointer targets, back to front, clear or not, unless their group lets taps through.
std::vector<DrawItem> TappablesInOrder();

/// Fills the list with the scene as the View sees it. Needs no window.
void BuildDrawList(DrawList& list);

}  // namespace torvane
