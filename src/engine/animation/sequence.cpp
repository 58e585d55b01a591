/*
 * Plays other tweens as steps of one tween. The builder calls add steps sorted by start and
 * lengthen the duration; while it runs, Apply turns progress back into seconds and seeks each step
 * to its own time, forwards in order or backwards through GoBack.
 */
#include "engine/animation/tween_state.h"
#include "engine/core/error.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

struct SequenceState final : TweenState {
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  float Begin() override { return 1; }

  void Apply(float progress) override {
    const double time = double{progress} * duration;
    if (time < shownTime) {
      GoBack(time);
      return;
    }
    shownTime = time;
    for (size_t i = 0; i < steps.size() && !Over(); ++i) {
      // The reference is to the tween itself, so it survives a callback that inserts into the
      // steps.
      TweenState& tween = *steps[i].tween;
      if (time + kTimeSlack < steps[i].start || tween.completed || tween.Over()) continue;
      // Completing the sequence silently must silence its steps too.
      tween.silent = silent;
      tween.Seek(time - steps[i].start);
    }
  }

  void Rewind() override { GoBack(0); }

  /// Undoes the steps last first, so that the earliest one on a property has the last word.
  void GoBack(double time) {
    shownTime = time;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
      TweenState& tween = *step->tween;
      const double own = time - step->start;
      // Steps that are still past their end at the new time stay completed; going back to 0 undoes
      // every started one.
      if (!tween.started || tween.Over() || (time > 0 && own >= tween.Length())) continue;
      tween.silent = true;
      tween.completed = false;
      // Seeking no earlier than the delay makes the step show its start value; Reset then lets it
      // start and call back again.
      tween.Seek(std::max<double>(own, tween.delay));
      if (own <= tween.delay) tween.Reset();
    }
  }

  void Add(double start, std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    if (tween->loops == kForever || tween->atSpeed) throw Error("a step of a sequence needs a fixed length");
    // StepTweens no longer moves a nested tween and drops it from its list, so the step's pointer
    // keeps it alive.
    tween->nested = true;
    duration = std::max(duration, static_cast<float>(start + tween->Length()));
    // Steps with the same start stay in the order they were added.
    const auto place = std::ranges::upper_bound(steps, start, {}, &Step::start);
    steps.insert(place, {start, std::move(tween)});
  }

  std::vector<Step> steps;
  double lastAppended = 0;
  double shownTime = 0;
};

std::shared_ptr<SequenceState> Lock(const std::weak_ptr<TweenState>& state) {
  return std::static_pointer_cast<SequenceState>(state.lock());
}

}  // namespace

Sequence::Sequence(Ref<Object> target)
    : Tween(StartTween(std::make_shared<SequenceState>(), target, 0).Eased(Ease::Linear)) {}

Sequence Sequence::Append(const Tween& step) const {
  // After a 1 s step and a Wait of 0.5, the next step starts at 1.5, and so does any Join after
  // it.
  if (const auto self = Lock(state)) self->lastAppended = self->duration;
  return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
  if (const auto self = Lock(state)) self->Add(self->lastAppended, step.state.lock());
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& step) const {
  if (const auto self = Lock(state)) self->Add(time, step.state.lock());
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  if (const auto self = Lock(state)) self->duration += seconds;
  return *this;
}

Sequence Sequence::Call(Ref<Object> owner, std::function<void()> callback) const {
  // An empty sequence has length 0, so it completes and calls back as soon as its start is
  // reached.
  return Append(Sequence(owner).Then(owner, std::move(callback)));
}

}  // namespace torvane
