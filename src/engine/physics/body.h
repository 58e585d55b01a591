#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

/// Makes its node's Solid or Trigger collider one that moves and meets others. Colliders without a body
/// follow their nodes too, but never meet each other.
class Body : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnStart() override;

  /// Switched off, the body stops and touches nothing.
  void SetSimulated(bool value);
  bool IsSimulated() const { return IsLive(); }

  /// Moved by the game alone: it feels no gravity and bounces off nothing.
  bool kinematic = false;
  float gravityScale = 1;
  float damping = 0;
  /// World units a second. May be set at any time.
  Vec2 velocity{0};
};

}  // namespace torvane
