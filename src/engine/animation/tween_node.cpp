/*
 * Animates the position, rotation, scale and size of nodes. Each public function builds a state
 * and hands it to StartTween with the node and the seconds. Begin then reads the start from the
 * node and must run before Apply, which turns progress into a value and writes it back. Plain
 * moves use ValueTween as it is; rotations, turns, jumps, paths and swings have states of their
 * own. A Property picks which value of the node they act on, so one state serves world and local
 * space alike.
 */
#include "engine/animation/tween_state.h"
#include "engine/core/app_local.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace torvane::tween {
namespace {

// Straight pieces between two knots of a curve: three knots give 2 * 10 + 1 = 21 points.
constexpr int kCurveSubdivisions = 10;

/// Apart from the game's own, whose numbers must not depend on effects.
AppLocal<RandomSource> shakeRandom{[] { return RandomSource(1); }};

// Plain function pointers, since ValueTween stores its getter and setter as such; the lambdas
// below convert to them because they capture nothing. PathTween and SwingTween keep a reference,
// and SwingTween compares addresses, so use the shared constants and never a temporary or a copy.
struct Property {
  Vec3 (*get)(const Node&);
  void (*set)(Node&, Vec3);
};

constexpr Property kWorld{[](const Node& n) { return n.WorldPosition(); },
                          [](Node& n, Vec3 v) { n.SetWorldPosition(v); }};
constexpr Property kLocal{[](const Node& n) { return n.LocalPosition(); },
                          [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
// Reads z as 0, and MoveAnchored gives its end the same z, so only x and y count toward the
// distance.
constexpr Property kAnchored{[](const Node& n) { return Vec3(n.AnchoredPosition(), 0); },
                             [](Node& n, Vec3 v) { n.SetAnchoredPosition(v); }};
constexpr Property kScale{[](const Node& n) { return n.LocalScale(); },
                          [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
constexpr Property kWorldAngles{[](const Node& n) { return n.WorldAngles(); },
                                [](Node& n, Vec3 v) { n.SetWorldAngles(v); }};
constexpr Property kLocalAngles{[](const Node& n) { return n.LocalAngles(); },
                                [](Node& n, Vec3 v) { n.SetLocalAngles(v); }};

using VectorTween = ValueTween<Node, Vec3>;

Tween Whole(Ref<Node> node, const Property& property, Vec3 end, float seconds) {
  return TweenValue(node, end, seconds, property.get, property.set);
}

// Property and axis are template arguments because the getter and setter may not capture anything.
template <const Property& property, int axis>
Tween OneAxis(Ref<Node> node, float end, float seconds) {
  const auto get = [](const Node& n) { return property.get(n)[axis]; };
  return TweenValue(node, end, seconds, get, [](Node& n, float value) {
    // Read afresh at each step, so that tweens of other axes can run on the same node without
    // being overwritten with old values.
    Vec3 whole = property.get(n);
    whole[axis] = value;
    property.set(n, whole);
  });
}

// Turns each axis the shorter way round, unless the tween is relative.
struct RotateTween final : VectorTween {
  using VectorTween::VectorTween;

  float Begin() override {
    // Goes first: it fills in `start` and settles `relative` and `from`, which the loop relies on.
    VectorTween::Begin();
    // A relative turn keeps its full size, so 720 degrees stays two turns.
    for (int axis = 0; axis < 3 && !relative; ++axis) {
      // From 10 to 350 the difference of 340 becomes -20, so the end is -10: the same angle,
      // reached by the short way.
      end[axis] = start[axis] + std::remainder(end[axis] - start[axis], 360.0f);
    }
    // Measured again, because the loop may have moved `end`.
    return torvane::Length(end - start);
  }
};

// Turns by an amount instead of toward given angles.
struct TurnTween final : TweenState {
  TurnTween(Node& node, Vec3 degrees) : node(node), degrees(degrees) {}

  float Begin() override {
    start = node.LocalAngles();
    return torvane::Length(degrees);
  }
  void Apply(float progress) override {
    // Back to the start first, so that the turn below is the whole way so far and does not add to
    // that of the last step.
    node.SetLocalAngles(start);
    node.Turn(degrees * progress);
  }

  Node& node;
  Vec3 degrees;
  Vec3 start{0};
};

// A straight move with a parabola added to y, which is 0 at both ends and `bulge` in the middle.
struct JumpTween final : VectorTween {
  JumpTween(Node& node, const Property& property, Vec3 end, float height)
      : VectorTween(node, end, property.get, property.set), bulge(height) {
    ease = Ease::Linear;
  }

  float Begin() override {
    const float distance = VectorTween::Begin();
    // `bulge` comes in as the height of the peak above the lower end. On a slope the peak is not
    // in the middle, so the bulge that reaches it is smaller: height 4 and a rise of 3 leave a
    // clearance of 1, a root of (2 + 1) / 2 = 1.5 and a bulge of 2.25, whose peak is at 4. Without
    // clearance the height itself serves as the bulge. This overwrites its own input, so it must
    // run once only.
    if (const float clearance = bulge - std::abs(end.y - start.y); clearance > 0) {
      const float root = (std::sqrt(bulge) + std::sqrt(clearance)) / 2;
      bulge = root * root;
    }
    return distance;
  }
  void Apply(float t) override {
    set(object, t == 1 ? end : Lerp(start, end, t) + Vec3(0, 4 * bulge * t * (1 - t), 0));
  }

  /// How far the middle of the arc is above the straight way.
  float bulge;
};

// Draws a smooth curve through all the knots as short straight pieces. Needs at least one knot, as
// `last` would wrap around on an empty list; a single knot comes back as it is.
std::vector<Vec3> CatmullRom(const std::vector<Vec3>& knots) {
  std::vector<Vec3> line;
  const size_t last = knots.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    const Vec3 b = knots[i];
    const Vec3 c = knots[i + 1];
    // The first and last stretch lack a neighbour, so one is mirrored from the other side. Two
    // knots thus give a straight line.
    const Vec3 a = i > 0 ? knots[i - 1] : b * 2.0f - c;
    const Vec3 d = i + 1 < last ? knots[i + 2] : c * 2.0f - b;
    // Stops short of t = 1, as that point is the next stretch's first. The last knot is added
    // after the loop.
    for (int step = 0; step < kCurveSubdivisions; ++step) {
      const float t = static_cast<float>(step) / kCurveSubdivisions;
      line.push_back(
          b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  line.push_back(knots.back());
  return line;
}

// Follows a line of points at an even pace, however unequal the gaps between them.
struct PathTween final : TweenState {
  PathTween(Node& node, const Property& property, std::vector<Vec3> points, PathShape shape)
      : node(node), property(property), points(std::move(points)), shape(shape) {}

  float Begin() override {
    constexpr float kSamePlace = 1e-4f;
    const Vec3 start = property.get(node);
    // The path starts where the node is. A first point that is already there is not doubled.
    if (points.empty() || torvane::Length(points[0] - start) > kSamePlace)
      points.insert(points.begin(), start);
    if (shape == PathShape::Curved) points = CatmullRom(points);
    // Running lengths, one for each point: points at 0, 3 and 4 on a line give 0, 3, 4.
    distances = {0};
    for (size_t i = 1; i < points.size(); ++i) {
      distances.push_back(distances.back() + torvane::Length(points[i] - points[i - 1]));
    }
    return distances.back();
  }

  void Apply(float progress) override {
    const float distance = Clamp01(progress) * distances.back();
    // The first point beyond `distance`. It is never the first of all, whose distance is 0, and it
    // lies strictly farther than the one before it, so repeated points cause no division by zero.
    // With 0, 3, 4 and progress 0.5, the distance is 2, `next` is 1 and t is 2/3.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) return property.set(node, points.back());
    const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    property.set(node, Lerp(points[next - 1], points[next], t));
  }

  Node& node;
  const Property& property;
  std::vector<Vec3> points;
  std::vector<float> distances;
  PathShape shape;
};

/// Swings through offsets from a resting value; each swing takes longer than the one before.
struct SwingTween final : TweenState {
  SwingTween(Node& node, const Property& property, std::vector<Vec3> offsets)
      : node(node), property(property), offsets(std::move(offsets)) {
    ease = Ease::Linear;
  }

  float Begin() override {
    rest = property.get(node);
    // Taking the rest from the middle of another swing would leave the node displaced for good.
    for (const auto& other : AllTweens()) {
      // A swing that has not started has not read its rest yet.
      if (other.get() == this || other->target != target || !other->started) continue;
      const auto* swing = dynamic_cast<const SwingTween*>(other.get());
      if (swing && &swing->property == &property && !swing->completed && !swing->killed) rest = swing->rest;
    }
    return 1;
  }

  void Apply(float progress) override {
    const int count = static_cast<int>(offsets.size());
    // Swing number n lasts n units, so `count` swings last count * (count + 1) / 2. With 3 swings,
    // progress 0.5 is time 3 of 6: the loop takes off 1 for the first, which leaves 2 of 2, the
    // end of the second.
    float time = Clamp01(progress) * static_cast<float>(count * (count + 1)) / 2;
    int swing = 0;
    while (swing + 1 < count && time > static_cast<float>(swing + 1)) time -= static_cast<float>(++swing);
    // Each swing sets out from where the one before it ended, the first from rest.
    const Vec3 before = swing > 0 ? offsets[swing - 1] : Vec3(0);
    property.set(node, rest + Lerp(before, offsets[swing],
                                   Eased(Ease::OutQuad, time / static_cast<float>(swing + 1))));
  }

  Node& node;
  const Property& property;
  std::vector<Vec3> offsets;
  Vec3 rest{0};
};

/// `reach` gives the full offset of each swing, which then fades toward the last one, the return to rest.
template <class Reach>
Tween Swing(Ref<Node> node, const Property& property, float seconds, int vibrato, Reach reach) {
  // At least two, one out and one back. Vibrato 10 over 0.5 seconds gives 5 swings, scaled by 1,
  // 0.8, 0.6 and 0.4; the last offset stays 0.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<Vec3> offsets(count, Vec3(0));
  for (int i = 0; i + 1 < count; ++i)
    offsets[i] = reach(i) * (1 - static_cast<float>(i) / static_cast<float>(count));
  return StartTween(std::make_shared<SwingTween>(*node, property, std::move(offsets)), node, seconds);
}

Tween Punch(Ref<Node> node, const Property& property, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
  // Even swings go with the punch, odd ones against it. A punch of 10 with elasticity 0.5 and 5
  // swings goes to 10, -4, 6, -2 and 0.
  return Swing(node, property, seconds, vibrato,
               [=](int i) { return i % 2 == 0 ? punch : -punch * elasticity; });
}

}  // namespace

Tween Move(Ref<Node> node, Vec3 worldPosition, float seconds) {
  return Whole(node, kWorld, worldPosition, seconds);
}

Tween MoveX(Ref<Node> node, float worldX, float seconds) {
  return OneAxis<kWorld, 0>(node, worldX, seconds);
}

Tween MoveY(Ref<Node> node, float worldY, float seconds) {
  return OneAxis<kWorld, 1>(node, worldY, seconds);
}

Tween MoveLocal(Ref<Node> node, Vec3 position, float seconds) {
  return Whole(node, kLocal, position, seconds);
}

Tween MoveLocalX(Ref<Node> node, float x, float seconds) {
  return OneAxis<kLocal, 0>(node, x, seconds);
}

Tween MoveLocalY(Ref<Node> node, float y, float seconds) {
  return OneAxis<kLocal, 1>(node, y, seconds);
}

Tween MoveAnchored(Ref<Node> node, Vec2 position, float seconds) {
  return Whole(node, kAnchored, Vec3(position, 0), seconds);
}

Tween MoveAnchoredX(Ref<Node> node, float x, float seconds) {
  return OneAxis<kAnchored, 0>(node, x, seconds);
}

Tween MoveAnchoredY(Ref<Node> node, float y, float seconds) {
  return OneAxis<kAnchored, 1>(node, y, seconds);
}

Tween Scale(Ref<Node> node, Vec3 scale, float seconds) {
  return Whole(node, kScale, scale, seconds);
}

Tween ScaleX(Ref<Node> node, float x, float seconds) {
  return OneAxis<kScale, 0>(node, x, seconds);
}

Tween ScaleY(Ref<Node> node, float y, float seconds) {
  return OneAxis<kScale, 1>(node, y, seconds);
}

Tween Scale(Ref<Node> node, float scale, float seconds) {
  return Scale(node, Vec3(scale), seconds);
}

// Not a Property, since the size is a Vec2.
Tween Resize(Ref<Node> node, Vec2 size, float seconds) {
  return TweenValue(
      node, size, seconds, [](const Node& n) { return n.Size(); }, [](Node& n, Vec2 v) { n.SetSize(v); });
}

Tween Jump(Ref<Node> node, Vec3 worldPosition, float height, float seconds) {
  return StartTween(std::make_shared<JumpTween>(*node, kWorld, worldPosition, height), node, seconds);
}

Tween JumpLocal(Ref<Node> node, Vec3 position, float height, float seconds) {
  return StartTween(std::make_shared<JumpTween>(*node, kLocal, position, height), node, seconds);
}

Tween Path(Ref<Node> node, std::vector<Vec3> worldPoints, float seconds, PathShape shape) {
  return StartTween(std::make_shared<PathTween>(*node, kWorld, std::move(worldPoints), shape), node, seconds);
}

Tween PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds, PathShape shape) {
  return StartTween(std::make_shared<PathTween>(*node, kLocal, std::move(points), shape), node, seconds);
}

// The angles are a goal, not an amount: use Turn to go round by a given number of degrees.
Tween Rotate(Ref<Node> node, Vec3 worldAngles, float seconds) {
  return StartTween(std::make_shared<RotateTween>(*node, worldAngles, kWorldAngles.get, kWorldAngles.set),
                    node, seconds);
}

Tween RotateLocal(Ref<Node> node, Vec3 angles, float seconds) {
  return StartTween(std::make_shared<RotateTween>(*node, angles, kLocalAngles.get, kLocalAngles.set), node,
                    seconds);
}

Tween Turn(Ref<Node> node, Vec3 degrees, float seconds) {
  return StartTween(std::make_shared<TurnTween>(*node, degrees), node, seconds);
}

Tween PunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kLocal, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kLocalAngles, punch, seconds, vibrato, elasticity);
}

Tween Shake(Ref<Node> node, Vec3 strength, float seconds, int vibrato, float randomness) {
  float heading = shakeRandom->Range(0.0f, 360.0f);
  // Capturing by reference works because Swing calls this only before it returns. The offsets are
  // thus drawn once, when the tween is made.
  return Swing(node, kLocal, seconds, vibrato, [&](int) {
    // Roughly the opposite way each time, off by up to `randomness` degrees; with 0 the node
    // swings along one line.
    heading += 180 + shakeRandom->Range(-randomness, randomness);
    return strength * Vec3(std::cos(Radians(heading)), std::sin(Radians(heading)), 0);
  });
}

}  // namespace torvane::tween
