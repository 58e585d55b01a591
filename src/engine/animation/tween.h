#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace torvane {

class Graphic;
class Group;
class Image;
class Node;
struct TweenState;

enum class Loop {
  Restart,
  /// There and back; each way counts as one loop.
  Yoyo,
  /// Each loop goes on from where the last one ended.
  Incremental
};

inline constexpr int kForever = -1;

/// A running tween. Dropping this leaves it running; once the tween has ended, every call does nothing.
/// A tween ends with its target and goes on while that is inactive.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  // Settings, to be chained onto the call that makes it.

  /// The start value is read when the delay ends.
  Tween Delay(float seconds) const;
  /// OutQuad unless the maker says otherwise.
  Tween Eased(Ease ease) const;
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  Tween Yoyo(int count = kForever) const { return Loops(count, Loop::Yoyo); }
  /// Runs from the given value to the present one, and shows the given one during its delay.
  Tween From() const;
  /// The given value is added to the start value.
  Tween Relative() const;
  /// The given time is a speed in units per second.
  Tween AtSpeed() const;
  /// Waits for Play.
  Tween Paused() const;
  /// Stays after completing, so that it can be restarted.
  Tween Kept() const;
  /// One of the motions that a decoration makes again and again on its own. Its target is drawn at the
  /// lower rate of decorations, as that of an endless tween is.
  Tween Decorative() const;

  // A callback is skipped if its owner is gone by then.

  Tween OnStart(Ref<Object> owner, std::function<void()> callback) const;
  Tween OnUpdate(Ref<Object> owner, std::function<void()> callback) const;
  Tween Then(Ref<Object> owner, std::function<void()> callback) const;
  /// Deactivates that node on completion.
  Tween ThenHide(Ref<Node> node) const;
  Tween ThenDestroy(Ref<Node> node) const;

  void Play() const;
  void Pause() const { Paused(); }
  /// From its first start value, delay included.
  void Restart() const;
  /// Stops it where it is.
  void Kill() const;
  /// Jumps to the end without any callback. An endless tween has no end and goes on.
  void Complete() const;
  /// Not completed or killed; it may be waiting or paused.
  bool IsRunning() const;

  /// Waits until it is no longer running.
  Until operator co_await() const;

 protected:
  friend class Sequence;

  std::weak_ptr<TweenState> state;
};

/// Tweens and calls on one time line, which is itself a tween (Linear, and without AtSpeed or From).
class Sequence : public Tween {
 public:
  explicit Sequence(Ref<Object> target);

  /// After everything so far.
  Sequence Append(const Tween& step) const;
  /// Beside the step appended last.
  Sequence Join(const Tween& step) const;
  Sequence Insert(float time, const Tween& step) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Ref<Object> owner, std::function<void()> callback) const;
};

/// Makers. None changes anything in the call itself, and none replaces an older tween.
namespace tween {

enum class PathShape { Straight, Curved };

Tween Move(Ref<Node> node, Vec3 worldPosition, float seconds);
Tween MoveX(Ref<Node> node, float worldX, float seconds);
Tween MoveY(Ref<Node> node, float worldY, float seconds);
Tween MoveLocal(Ref<Node> node, Vec3 position, float seconds);
Tween MoveLocalX(Ref<Node> node, float x, float seconds);
Tween MoveLocalY(Ref<Node> node, float y, float seconds);
Tween MoveAnchored(Ref<Node> node, Vec2 position, float seconds);
Tween MoveAnchoredX(Ref<Node> node, float x, float seconds);
Tween MoveAnchoredY(Ref<Node> node, float y, float seconds);
Tween Resize(Ref<Node> node, Vec2 size, float seconds);

/// One arc, Linear, whose top is `height` above its lower end; or, if that would not clear the other
/// end, `height` above the straight way.
Tween Jump(Ref<Node> node, Vec3 worldPosition, float height, float seconds);
Tween JumpLocal(Ref<Node> node, Vec3 position, float height, float seconds);

/// From where the node is through the points, evenly by distance. Curved is a Catmull-Rom spline.
Tween Path(Ref<Node> node, std::vector<Vec3> worldPoints, float seconds, PathShape shape = PathShape::Curved);
Tween PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Curved);

Tween Scale(Ref<Node> node, Vec3 scale, float seconds);
Tween Scale(Ref<Node> node, float scale, float seconds);
Tween ScaleX(Ref<Node> node, float x, float seconds);
Tween ScaleY(Ref<Node> node, float y, float seconds);

/// The shortest way on each axis.
Tween Rotate(Ref<Node> node, Vec3 worldAngles, float seconds);
Tween RotateLocal(Ref<Node> node, Vec3 angles, float seconds);
/// By that much about the node's own axes, beyond 360 degrees too.
Tween Turn(Ref<Node> node, Vec3 degrees, float seconds);

/// Springs out by `punch` and settles where it began, with `vibrato` swings a second. `elasticity` (0..1) is
/// how far it swings to the other side. Overlapping punches and shakes share one resting value.
Tween PunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Of the local position, fading out. Each swing strays up to `randomness` degrees from straight back.
Tween Shake(Ref<Node> node, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<Group> group, float alpha, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);

/// Hands every value on the way to `show`. Exact for any int.
Tween Number(Ref<Object> target, double from, double to, float seconds, std::function<void(double)> show);

/// These act on the tweens made for exactly that target: a node's do not include those of its image.
void Kill(Ref<Object> target);
void Complete(Ref<Object> target);
bool IsRunning(Ref<Object> target);

}  // namespace tween

/// For the App: moves every tween on, in the order they were made.
void StepTweens();

}  // namespace torvane
