#pragma once

#include <optional>

#include "engine/core/math.h"

namespace torvane {

/// Where a space's axes and origin lie in another space.
struct Transform {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin{0};

  /// Degrees, applied about z, then x, then y. A positive z angle turns counter-clockwise on screen.
  static Transform FromAngles(Vec3 angles);
  /// The angles of a pure rotation, each in 0..360.
  Vec3 Angles() const;
  /// The inverse of a pure rotation.
  Transform Reversed() const { return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}; }

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return origin + Direction(p); }
  /// Where a point of the local z = 0 plane is seen.
  Vec2 Project(Vec2 p) const { return {origin.x + x.x * p.x + y.x * p.y, origin.y + x.y * p.x + y.y * p.y}; }
  /// The point of the local z = 0 plane that is seen at `p`; none if the plane is seen edge-on.
  std::optional<Vec2> Unproject(Vec2 p) const;
  /// The box around where a local box is seen.
  Rect Bounds(const Rect& local) const;

  Transform operator*(const Transform& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
  }
};

/// The same direction in 0..360.
float WrapDegrees(float degrees);

}  // namespace torvane
