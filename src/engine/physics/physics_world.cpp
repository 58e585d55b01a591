#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>

#include "engine/core/app_local.h"
#include "engine/core/guard.h"
#include "engine/physics/solid_world.h"
#include "engine/scene/node.h"

namespace torvane {
namespace {

/// Whether the convex hulls of two outlines touch.
bool Overlap(const Collider::Outline& a, const Collider::Outline& b) {
  const auto aPoints = ToBox2d(a.points);
  const auto bPoints = ToBox2d(b.points);
  b2DistanceInput input;
  input.proxyA.Set(aPoints.data(), static_cast<int>(aPoints.size()), a.radius);
  input.proxyB.Set(bPoints.data(), static_cast<int>(bPoints.size()), b.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output{};
  b2Distance(&output, &cache, &input);
  return output.distance < b2_linearSlop;
}

bool TakesPart(const Collider* collider) {
  return collider && collider->IsLive() && collider->role != ColliderRole::Tap;
}

void Tell(const Ref<Collider>& own, const Ref<Collider>& other) {
  const auto& components = own->GetNode().Components();
  // By index, because a hook may add components.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->IsLive()) RunGuarded([&] { components[i]->OnContact({*own, *other}); });
  }
}

}  // namespace

Collider::Outline WorldOutline(const Collider& collider) {
  const Transform& transform = collider.GetNode().WorldTransform();
  Collider::Outline outline = collider.LocalOutline();
  for (Vec2& point : outline.points) point = transform.Project(point);
  outline.radius *= std::max(Length(Vec2(transform.x)), Length(Vec2(transform.y)));
  return outline;
}

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
  static AppLocal<PhysicsWorld> world;
  return *world;
}

void PhysicsWorld::BeginSweep(const Body& body) {
  const auto mover = std::ranges::find(movers, &body, [](const Mover& m) { return m.body.Get(); });
  const auto* collider = body.GetNode().Get<Collider>();
  if (mover != movers.end() && collider) mover->lastPoints = WorldOutline(*collider).points;
}

void PhysicsWorld::EndSweep(const Body& body) {
  for (Mover& mover : movers) {
    if (mover.body.Get() == &body) mover = {mover.body};
  }
}

void PhysicsWorld::Step() {
  std::erase_if(movers, [](const Mover& mover) { return !mover.body; });
  std::vector<Meeting> meetings;
  const auto falls = [](const Mover& mover) { return mover.body->IsSimulated() && !mover.body->kinematic; };
  if (std::ranges::any_of(movers, falls)) {
    if (!solids) solids = std::make_unique<SolidWorld>();
    meetings = solids->Step();
  } else {
    solids.reset();
  }
  for (Mover& mover : movers) Sweep(mover, meetings);

  // Told only now, so that a hook is free to move, stop or destroy anything.
  for (const auto& [first, second] : meetings) {
    if (!TakesPart(first.Get()) || !TakesPart(second.Get())) continue;
    Tell(first, second);
    Tell(second, first);
  }
}

void PhysicsWorld::Sweep(Mover& mover, std::vector<Meeting>& meetings) {
  auto* own = mover.body->GetNode().Get<Collider>();
  if (!mover.body->IsSimulated() || !TakesPart(own)) {
    mover = {mover.body};
    return;
  }

  // The hull of where it was and where it is covers all that it passed, however fast it went.
  Collider::Outline path = WorldOutline(*own);
  const std::vector<Vec2> before = std::exchange(mover.lastPoints, path.points);
  path.points.insert(path.points.end(), before.begin(), before.end());

  const auto touchedBefore = std::exchange(mover.touching, {});
  for (const auto& other : Collider::All()) {
    if (!TakesPart(other.Get()) || &other->GetNode() == &own->GetNode()) continue;
    if (own->role != ColliderRole::Trigger && other->role != ColliderRole::Trigger) continue;
    if (!Overlap(path, WorldOutline(*other))) continue;
    mover.touching.push_back(other);
    const auto fromTheOtherSide = [&](const Meeting& m) { return m.first == other && m.second.Get() == own; };
    if (std::ranges::count(touchedBefore, other) == 0 && std::ranges::none_of(meetings, fromTheOtherSide)) {
      meetings.push_back({own, other});
    }
  }
}

}  // namespace torvane
