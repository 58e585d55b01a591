#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace torvane {

class SolidWorld;

/// Two colliders that have begun to touch.
struct Meeting {
  Ref<Collider> first;
  Ref<Collider> second;
};

/// Moves the bodies and reports contacts. It does nothing while no body is simulated.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  static PhysicsWorld& Current();

  /// For the App: one fixed step.
  void Step();

  // For Body.
  void Add(Body& body) { movers.push_back({body}); }
  void BeginSweep(const Body& body);
  void EndSweep(const Body& body);

 private:
  struct Mover {
    Ref<Body> body;
    /// Where its collider was at the last step, in the world.
    std::vector<Vec2> lastPoints;
    std::vector<Ref<Collider>> touching;
  };

  void Sweep(Mover& mover, std::vector<Meeting>& meetings);

  std::vector<Mover> movers;
  /// Exists only while something falls.
  std::unique_ptr<SolidWorld> solids;
};

/// The collider's outline as it is seen in the world.
Collider::Outline WorldOutline(const Collider& collider);

}  // namespace torvane
