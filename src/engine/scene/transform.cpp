/*
 * Builds rotations from angles and reads them back, and maps between a local plane and its flat
 * view by dropping depth.
 */
#include "engine/scene/transform.h"

namespace torvane {
namespace {

/// Rounds off the noise of the conversion, so that two half turns read back as 0 and not as 359.99997.
float CleanDegrees(float radians) {
  return WrapDegrees(std::round(Degrees(radians) * 1000) / 1000);
}

}  // namespace

float WrapDegrees(float degrees) {
  // Adding 0 turns -0 into 0.
  if (degrees >= 0 && degrees < 360) return degrees + 0.0f;
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // For -0.000001 the sum above rounds to 360 itself, which is out of range.
  return wrapped < 360 ? wrapped : 0;
}

Transform Transform::FromAngles(Vec3 angles) {
  Transform result;
  if (angles.z != 0) {
    const float c = std::cos(Radians(angles.z)), s = std::sin(Radians(angles.z));
    result = {{c, s, 0}, {-s, c, 0}};
  }
  if (angles.x != 0) {
    const float c = std::cos(Radians(angles.x)), s = std::sin(Radians(angles.x));
    // The newer turn stands on the left, so it acts after those already in result.
    result = Transform{{1, 0, 0}, {0, c, s}, {0, -s, c}} * result;
  }
  if (angles.y != 0) {
    const float c = std::cos(Radians(angles.y)), s = std::sin(Radians(angles.y));
    result = Transform{{c, 0, -s}, {0, 1, 0}, {s, 0, c}} * result;
  }
  return result;
}

Vec3 Transform::Angles() const {
  // asin gives only -90..90, so 120 about x reads back as the equal rotation 60, 180, 180. The
  // clamp keeps rounding noise from making a NaN.
  const float aboutX = CleanDegrees(std::asin(std::clamp(-z.y, -1.0f, 1.0f)));
  // Looking straight up or down, turns about y and z are the same turn.
  if (std::abs(z.y) > 0.999999f) return {aboutX, CleanDegrees(std::atan2(-x.z, x.x)), 0};
  return {aboutX, CleanDegrees(std::atan2(z.x, z.z)), CleanDegrees(std::atan2(x.y, y.y))};
}

std::optional<Vec2> Transform::Unproject(Vec2 p) const {
  const float area = x.x * y.y - y.x * x.y;
  // Edge-on, both axes project onto one line, so the division below has no answer.
  if (std::abs(area) < 1e-10f) return std::nullopt;
  const Vec2 d = p - Vec2(origin);
  return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / area;
}

Rect Transform::Bounds(const Rect& local) const {
  const Vec2 centre = Project(local.Centre());
  const Vec2 half = local.Size() * 0.5f;
  // Absolute values find the farthest corner: a 2 by 2 box turned 45 degrees reaches 1.41 each
  // way.
  const Vec2 reach(std::abs(x.x * half.x) + std::abs(y.x * half.y),
                   std::abs(x.y * half.x) + std::abs(y.y * half.y));
  return {centre - reach, centre + reach};
}

}  // namespace torvane
