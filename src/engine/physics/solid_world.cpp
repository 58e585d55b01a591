#include "engine/physics/solid_world.h"

#include <box2d/box2d.h>

#include "engine/scene/node.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A node that goes further than this in one step was put there, and shoves nothing on the way.
constexpr float kLongestSlide = 1;
/// Box2D rejects shapes below this size, which a panel passes through as it pops open.
constexpr float kSmallestShape = 4 * b2_linearSlop;

b2Vec2 ToBox2d(Vec2 v) {
  return {v.x, v.y};
}

Body* FallingBody(const Collider& collider) {
  auto* body = collider.GetNode().Get<Body>();
  return body && !body->kinematic ? body : nullptr;
}

bool IsSolid(const Collider& collider) {
  const auto* body = collider.GetNode().Get<Body>();
  return collider.role == ColliderRole::Solid && collider.IsLive() && (!body || body->IsSimulated());
}

void AddFixtures(b2Body& body, const Collider& collider) {
  const Collider::Outline outline = WorldOutline(collider);
  auto points = torvane::ToBox2d(outline.points);
  for (b2Vec2& point : points) point = body.GetLocalPoint(point);

  const auto add = [&](const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = collider.friction;
    fixture.restitution = collider.bounciness;
    body.CreateFixture(&fixture);
  };
  const auto apart = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) > kSmallestShape; };

  if (!outline.closed) {
    for (size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(points[i - 1], points[i]);
      if (apart(points[i - 1], points[i])) add(edge);
    }
  } else if (points.size() == 1) {
    b2CircleShape circle;
    circle.m_p = points[0];
    circle.m_radius = std::max(outline.radius, kSmallestShape);
    add(circle);
  } else if (std::abs(b2Cross(points[1] - points[0], points[2] - points[0])) >
                 kSmallestShape * kSmallestShape &&
             std::ranges::adjacent_find(points, std::not_fn(apart)) == points.end()) {
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(points.size()));
    add(polygon);
  }
}

}  // namespace

std::vector<b2Vec2> ToBox2d(const std::vector<Vec2>& points) {
  std::vector<b2Vec2> converted;
  converted.reserve(points.size());
  for (const Vec2 point : points) converted.push_back(ToBox2d(point));
  return converted;
}

SolidWorld::SolidWorld() : world({0, kGravity}) {
  world.SetAllowSleeping(false);
  world.SetContactListener(this);
}

std::vector<Meeting> SolidWorld::Step() {
  std::erase_if(mirrors, [this](const Mirror& mirror) {
    const bool stale = IsStale(mirror);
    if (stale) world.DestroyBody(mirror.body);
    return stale;
  });
  const auto isSolid = [](const Ref<Collider>& collider) { return IsSolid(*collider); };
  // Every mirror left is of a solid, so equal counts spare the search.
  if (std::ranges::count_if(Collider::All(), isSolid) != std::ssize(mirrors)) {
    for (const auto& collider : Collider::All()) {
      if (isSolid(collider) && std::ranges::count(mirrors, collider, &Mirror::collider) == 0)
        AddMirror(*collider);
    }
  }
  for (Mirror& mirror : mirrors) ReadNode(mirror);
  world.Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  for (Mirror& mirror : mirrors) WriteNode(mirror);
  return std::exchange(meetings, {});
}

void SolidWorld::AddMirror(Collider& collider) {
  const Node& node = collider.GetNode();
  Body* falling = FallingBody(collider);
  b2BodyDef definition;
  definition.type = falling ? b2_dynamicBody : b2_kinematicBody;
  definition.bullet = falling != nullptr;
  definition.position = ToBox2d(node.WorldPosition());
  definition.angle = Radians(node.WorldAngles().z);
  b2Body* body = world.CreateBody(&definition);
  AddFixtures(*body, collider);
  mirrors.push_back({collider, falling, body, node.WorldTransform()});
}

bool SolidWorld::IsStale(const Mirror& mirror) {
  if (!mirror.collider || !IsSolid(*mirror.collider)) return true;
  // Fixtures cannot be scaled, so one whose node the game has scaled or turned is made anew.
  const Transform& now = mirror.collider->GetNode().WorldTransform();
  return now.x != mirror.place.x || now.y != mirror.place.y ||
         FallingBody(*mirror.collider) != mirror.falling.Get();
}

void SolidWorld::ReadNode(Mirror& mirror) {
  b2Body& body = *mirror.body;
  const Vec3 position = mirror.collider->GetNode().WorldPosition();
  const b2Vec2 way = ToBox2d(position) - body.GetPosition();
  const bool placed = mirror.falling ? position != mirror.place.origin : way.Length() > kLongestSlide;
  if (placed) body.SetTransform(ToBox2d(position), body.GetAngle());
  if (mirror.falling) {
    body.SetLinearVelocity(ToBox2d(mirror.falling->velocity));
    body.SetGravityScale(mirror.falling->gravityScale);
    body.SetLinearDamping(mirror.falling->damping);
  } else {
    body.SetLinearVelocity(placed ? b2Vec2(0, 0) : (1 / kPhysicsStep) * way);
  }
}

void SolidWorld::WriteNode(Mirror& mirror) {
  if (!mirror.falling) return;
  const b2Body& body = *mirror.body;
  Node& node = mirror.falling->GetNode();
  node.SetWorldPosition({body.GetPosition().x, body.GetPosition().y, node.WorldPosition().z});
  node.SetWorldAngles({0, 0, Degrees(body.GetAngle())});
  mirror.falling->velocity = {body.GetLinearVelocity().x, body.GetLinearVelocity().y};
  mirror.place = node.WorldTransform();
}

void SolidWorld::BeginContact(b2Contact* contact) {
  const auto colliderOf = [this](b2Fixture* fixture) {
    return std::ranges::find(mirrors, fixture->GetBody(), &Mirror::body)->collider;
  };
  meetings.push_back({colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB())});
}

}  // namespace torvane
