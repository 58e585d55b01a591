#include "engine/physics/collider.h"

#include <box2d/b2_settings.h>

#include <limits>

#include "engine/core/app_local.h"
#include "engine/core/error.h"
#include "engine/scene/binder.h"

namespace torvane {
namespace {

AppLocal<std::vector<Ref<Collider>>> colliders;

bool Encloses(const Collider::Outline& outline, Vec2 point) {
  const auto& corners = outline.points;
  if (!outline.closed || corners.empty()) return false;
  if (corners.size() == 1) return Length(point - corners[0]) <= outline.radius;
  bool leftOfOne = false;
  bool rightOfOne = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const Vec2 toPoint = point - corners[i];
    const float side = edge.x * toPoint.y - edge.y * toPoint.x;
    leftOfOne |= side > 0;
    rightOfOne |= side < 0;
  }
  return leftOfOne != rightOfOne;
}

}  // namespace

TORVANE_COMPONENT(BoxCollider);
TORVANE_COMPONENT(CircleCollider);
TORVANE_COMPONENT(EdgeCollider);
TORVANE_COMPONENT(PolygonCollider);

void Collider::Bind(Binder& bind) {
  bind.Field("role", role)
      .Field("offset", offset)
      .Field("bounciness", bounciness)
      .Field("friction", friction);
}

void Collider::OnWake() {
  All();
  colliders->emplace_back(this);
}

const std::vector<Ref<Collider>>& Collider::All() {
  std::erase_if(*colliders, [](const auto& collider) { return !collider; });
  return *colliders;
}

void BoxCollider::Bind(Binder& bind) {
  Collider::Bind(bind);
  bind.Field("box", box);
}

Collider::Outline BoxCollider::LocalOutline() const {
  const Rect rect = GetNode().LocalRect();
  const Vec2 half = (box == Vec2(0) ? rect.Size() : box) * 0.5f;
  const Vec2 low = rect.Centre() + offset - half;
  const Vec2 high = rect.Centre() + offset + half;
  return {{low, {high.x, low.y}, high, {low.x, high.y}}};
}

void CircleCollider::Bind(Binder& bind) {
  Collider::Bind(bind);
  bind.Field("radius", radius);
}

Collider::Outline CircleCollider::LocalOutline() const {
  const Rect rect = GetNode().LocalRect();
  return {{rect.Centre() + offset}, radius > 0 ? radius : rect.Size().x / 2};
}

void EdgeCollider::Bind(Binder& bind) {
  Collider::Bind(bind);
  bind.Field("points", points);
}

void EdgeCollider::OnBuilt() {
  if (points.size() < 2) throw Error("{}: an edge needs at least two points", GetNode().Path());
}

Collider::Outline EdgeCollider::LocalOutline() const {
  Outline outline{.points = points, .closed = false};
  for (Vec2& point : outline.points) point += offset;
  return outline;
}

void PolygonCollider::OnBuilt() {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
    throw Error("{}: a polygon needs 3 to {} points", GetNode().Path(), b2_maxPolygonVertices);
  }
}

Collider::Outline PolygonCollider::LocalOutline() const {
  return {EdgeCollider::LocalOutline().points};
}

Collider* CameraRay(Vec2 world) {
  Collider* nearest = nullptr;
  float nearestDepth = std::numeric_limits<float>::infinity();
  for (const auto& collider : Collider::All()) {
    if (collider->role != ColliderRole::Tap || !collider->IsLive()) continue;
    const Transform& transform = collider->GetNode().WorldTransform();
    const auto local = transform.Unproject(world);
    if (!local) continue;
    const float depth = transform.Point(Vec3(*local, 0)).z;
    if (depth < nearestDepth && Encloses(collider->LocalOutline(), *local)) {
      nearest = collider.Get();
      nearestDepth = depth;
    }
  }
  return nearest;
}

}  // namespace torvane
