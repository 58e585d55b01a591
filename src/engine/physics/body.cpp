#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(Body);

void Body::Bind(Binder& bind) {
  bind.Field("kinematic", kinematic).Field("gravityScale", gravityScale).Field("damping", damping);
  bind.Property("simulated", &Body::SetSimulated);
}

void Body::OnWake() {
  PhysicsWorld::Current().Add(*this);
}

void Body::OnStart() {
  PhysicsWorld::Current().BeginSweep(*this);
}

void Body::SetSimulated(bool value) {
  SetEnabled(value);
  if (value) return;
  velocity = Vec2(0);
  PhysicsWorld::Current().EndSweep(*this);
}

}  // namespace torvane
