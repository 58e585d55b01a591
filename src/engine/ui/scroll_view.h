#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer_target.h"

namespace torvane {

/// Moves its `content` child by drag, inertia and wheel, and springs it back into view. Add a Clip to
/// the same node to hide what lies outside.
class ScrollView : public PointerTarget {
 public:
  /// The content has moved.
  Signal<> scrolled;

  Node& Content() const { return *content; }
  /// How far the content is scrolled from its top (or left) end, from 0 to Range().
  float Offset() const;
  float Range() const;
  /// Clamps, and ends any gliding.
  void SetOffset(float offset);
  void StopMovement() { velocity = 0; }

  void Bind(Binder& bind) override;
  void OnDisable() override;
  void OnPress(Vec2) override { StopMovement(); }
  bool TakesDrags() const override { return true; }
  void OnDragBegin(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { dragging = false; }
  void OnWheel(float notches) override;

 private:
  void OnFrame() override;
  void OnLayout() override;
  /// The part of a vector that increases the offset when the content moves by it.
  float Along(Vec2 v) const { return horizontal ? -v.x : v.y; }
  float Extent(const Node& node) const;
  float Overshoot(float offset) const;
  void MoveTo(float offset);

  Ref<Node> content;
  /// A bar along the edge that shows where the view is.
  Ref<Node> thumb;
  bool horizontal = false;
  bool dragging = false;
  /// The offset minus the pointer's place, while dragging.
  float grip = 0;
  float velocity = 0;
};

}  // namespace torvane
