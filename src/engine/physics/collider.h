#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

/// Tap: found by the camera ray, and costs the physics nothing. Solid: bodies bounce off it.
/// Trigger: bodies pass through it, and both sides are told.
TORVANE_ENUM(ColliderRole, Tap, Solid, Trigger);

/// A shape in its node's own units, so it serves cards and interface nodes alike.
class Collider : public Component {
 public:
  /// A circle is one point with a radius; every other shape has none.
  struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
    /// False for a line that encloses nothing.
    bool closed = true;
  };

  void Bind(Binder& bind) override;
  void OnWake() override;

  virtual Outline LocalOutline() const = 0;

  /// Every collider that has woken, in that order, enabled or not.
  static const std::vector<Ref<Collider>>& All();

  ColliderRole role = ColliderRole::Tap;
  /// Of a box or circle from the middle of the node's rectangle; of points from its pivot.
  Vec2 offset{0};
  /// Of two that meet, the greater holds.
  float bounciness = 0;
  float friction = 0.4f;
};

class BoxCollider : public Collider {
 public:
  void Bind(Binder& bind) override;
  Outline LocalOutline() const override;

  /// The node's own size unless set.
  Vec2 box{0};
};

class CircleCollider : public Collider {
 public:
  void Bind(Binder& bind) override;
  Outline LocalOutline() const override;

  /// Half the node's width unless set.
  float radius = 0;
};

/// A line through `points`, solid from both sides.
class EdgeCollider : public Collider {
 public:
  void Bind(Binder& bind) override;
  void OnBuilt() override;
  Outline LocalOutline() const override;

  std::vector<Vec2> points;
};

/// A convex shape of three to eight `points`.
class PolygonCollider : public EdgeCollider {
 public:
  void OnBuilt() override;
  Outline LocalOutline() const override;
};

/// What Component::OnContact is told, once, when a collider of its node begins to touch another.
struct Contact {
  Collider& own;
  Collider& other;
};

/// The nearest live Tap collider that is seen at a point of the world, from either side; null if none.
Collider* CameraRay(Vec2 world);

}  // namespace torvane
