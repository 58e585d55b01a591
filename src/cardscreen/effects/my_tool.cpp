/*
 * Samples an arc by turning an arm about the arc's centre from the start point round to the end
 * point.
 */
#include "cardscreen/effects/my_tool.h"

namespace torvane {
namespace {

/// Turns the direction of `a` towards that of `b`, while the length changes evenly.
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  constexpr float kTiny = 1e-5f;
  const float lengthA = Length(a);
  const float lengthB = Length(b);
  if (lengthA < kTiny || lengthB < kTiny) return Lerp(a, b, t);

  const Vec3 from = a / lengthA;
  const Vec3 to = b / lengthB;
  const float angle = std::acos(std::clamp(from.x * to.x + from.y * to.y + from.z * to.z, -1.0f, 1.0f));
  const float sine = std::sin(angle);
  // Parallel or opposite arms leave no sine to divide by, so the point then moves along a straight
  // line.
  if (sine < kTiny) return Lerp(a, b, t);
  return (from * std::sin((1 - t) * angle) + to * std::sin(t * angle)) / sine * Lerp(lengthA, lengthB, t);
}

}  // namespace

std::vector<Vec3> MyTool::GetCurve(Vec3 startPos, Vec3 endPos, float bend, int smooth, bool isDeasil) {
  const Vec3 chord = endPos - startPos;
  const Vec3 side = isDeasil ? Vec3(chord.y, -chord.x, chord.z) : Vec3(-chord.y, chord.x, chord.z);
  // From (0,0) to (2,0), clockwise with a bend of 0.5, the centre is (1,-1), and the arms (-1,1)
  // and (1,1) stand 90 degrees apart.
  const Vec3 centre = (startPos + endPos) * 0.5f + side * (1 - bend);

  std::vector<Vec3> points;
  for (int i = 0; i + 1 < smooth; ++i) {
    points.push_back(centre +
                     Slerp(startPos - centre, endPos - centre, static_cast<float>(i) / (smooth - 1)));
  }
  // Pushed as given, so rounding cannot shift the end. With `smooth` at 1 it is the sole point and
  // the loop's division by zero is never reached.
  if (smooth > 0) points.push_back(endPos);
  return points;
}

}  // namespace torvane
