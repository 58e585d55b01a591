#pragma once

#include <box2d/b2_world.h>

#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace torvane {

std::vector<b2Vec2> ToBox2d(const std::vector<Vec2>& points);

/// Mirrors the live Solid colliders in Box2D, and moves the nodes of those that fall.
class SolidWorld final : b2ContactListener {
 public:
  SolidWorld();

  /// Gives the contacts that began.
  std::vector<Meeting> Step();

 private:
  struct Mirror {
    Ref<Collider> collider;
    /// Empty for a collider that only follows its node.
    Ref<Body> falling;
    b2Body* body = nullptr;
    /// The node as the last step left it.
    Transform place;
  };

  void AddMirror(Collider& collider);
  static bool IsStale(const Mirror& mirror);
  static void ReadNode(Mirror& mirror);
  static void WriteNode(Mirror& mirror);
  void BeginContact(b2Contact* contact) override;

  b2World world;
  std::vector<Mirror> mirrors;
  std::vector<Meeting> meetings;
};

}  // namespace torvane
