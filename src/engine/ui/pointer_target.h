#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

/// A component that takes the pointer anywhere in its node's rectangle, unless something that catches
/// taps is drawn in front. Points are in world units.
class PointerTarget : public Component {
 public:
  /// The area that takes the pointer, in the node's own space.
  virtual Rect TouchArea() const;

  virtual void OnPress(Vec2 /*point*/) {}
  /// `tapped`: the pointer lifted on this target, without having become a drag.
  virtual void OnRelease(bool /*tapped*/) {}

  /// A press that moves becomes a drag of the nearest target, from the pressed one upwards, that says yes.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDragBegin(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}

  void OnArrange(DrawScope& scope) override;
};

/// The frontmost node that catches a tap at that world point, or null.
Node* NodeUnderPointer(Vec2 point);

/// The live target that a press on that node goes to, or null.
PointerTarget* TargetOf(const Node* node);

}  // namespace torvane
