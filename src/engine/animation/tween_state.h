#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/animation/tween.h"

// The inside of a tween, for the files that make them.

namespace torvane {

/// The timing of a tween. A subclass says what moves.
struct TweenState {
  struct Callback {
    Lifetime owner;
    std::function<void()> call;
  };

  virtual ~TweenState() = default;

  /// Reads the start value and returns the distance to go.
  virtual float Begin() = 0;
  /// `progress` is eased, and beyond 1 in incremental loops.
  virtual void Apply(float progress) = 0;
  /// Before the first Apply of another loop or of a restart.
  virtual void Rewind() {}

  bool Over() const { return killed || !target.Alive(); }
  /// With delay and loops; infinite for an endless tween.
  double Length() const;
  /// Shows the state at `time` since its making. Callbacks run unless it is `silent`.
  void Seek(double time);
  void BeginOnce();
  void Reset();
  void Notify(const std::vector<Callback>& callbacks);

  Lifetime target;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool from = false;
  bool relative = false;
  bool atSpeed = false;
  bool paused = false;
  bool kept = false;
  bool decorative = false;
  /// Part of a sequence, which steps it.
  bool nested = false;
  bool silent = false;

  bool begun = false;
  bool started = false;
  bool completed = false;
  bool killed = false;
  int loopIndex = 0;
  double elapsed = 0;
  double steppedAt = 0;

  std::vector<Callback> onStart;
  std::vector<Callback> onUpdate;
  std::vector<Callback> onComplete;
};

/// In the order they were made; some may be over.
std::vector<std::shared_ptr<TweenState>>& AllTweens();

/// The targets of the tweens that run for ever, or that decorations repeat.
std::unordered_set<Lifetime, Lifetime::Hasher> EndlessTweenTargets();

/// Throws if the target is gone.
Tween StartTween(std::shared_ptr<TweenState> state, Ref<Object> target, float seconds);

/// Moves a value that is read and written through two plain functions.
template <class Target, class Value>
struct ValueTween : TweenState {
  using Getter = Value (*)(const Target&);
  using Setter = void (*)(Target&, Value);

  ValueTween(Target& object, Value end, Getter get, Setter set)
      : object(object), end(end), get(get), set(set) {}

  float Begin() override {
    start = get(object);
    if (relative) end = start + end;
    if (from) std::swap(start, end);
    if constexpr (std::is_same_v<Value, float>) return std::abs(end - start);
    if constexpr (requires { torvane::Length(start); }) return torvane::Length(end - start);
    return 1;
  }

  void Apply(float progress) override { set(object, progress == 1 ? end : Lerp(start, end, progress)); }

  Target& object;
  Value start{};
  Value end;
  Getter get;
  Setter set;
};

template <class Target, class Value>
Tween TweenValue(Ref<Target> target, Value end, float seconds, typename ValueTween<Target, Value>::Getter get,
                 typename ValueTween<Target, Value>::Setter set) {
  return StartTween(std::make_shared<ValueTween<Target, Value>>(*target, end, get, set), target, seconds);
}

}  // namespace torvane
