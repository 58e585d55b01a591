/*
 * Owns the running tweens and moves them along. StartTween adds a state to the list, and handles
 * refer to it weakly, so their calls do nothing once it is gone. Each StepTweens adds the time
 * since a tween's last step and passes the sum to Seek, which picks the loop, applies the eased
 * progress and runs the callbacks. Killing and completing only set flags; finished tweens leave
 * the list at the end of StepTweens.
 */
#include "engine/animation/tween.h"

#include <limits>

#include "engine/animation/tween_state.h"
#include "engine/core/app_local.h"
#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

AppLocal<std::vector<std::shared_ptr<TweenState>>> tweens;

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& handle, const Change& change) {
  // Holding the state keeps it alive during the change. The handle is returned even for an ended
  // tween, so a chain of settings can simply go on.
  if (const auto state = handle.lock(); state && !state->Over()) change(*state);
  return Tween(handle);
}

bool Running(const TweenState& state) {
  return !state.Over() && !state.completed;
}

void CompleteSilently(TweenState& state) {
  if (!Running(state) || state.loops == kForever) return;
  // Must come before Length: with AtSpeed, the duration is still a speed until the tween has
  // begun.
  state.BeginOnce();
  state.silent = true;
  state.Seek(state.Length());
  // A kept tween can be restarted, and then its callbacks must run again.
  state.silent = false;
}

struct NumberTween final : TweenState {
  NumberTween(double start, double end, std::function<void(double)> show)
      : start(start), end(end), show(std::move(show)) {}

  // The distance, from which BeginOnce works out the time of a tween made with AtSpeed.
  float Begin() override { return static_cast<float>(std::abs(end - start)); }
  void Apply(float progress) override {
    // The end is handed over as it is, since start plus difference could miss it by rounding.
    RunGuarded([&] { show(progress == 1 ? end : start + (end - start) * progress); });
  }

  double start;
  double end;
  std::function<void(double)> show;
};

}  // namespace

std::vector<std::shared_ptr<TweenState>>& AllTweens() {
  return *tweens;
}

std::unordered_set<Lifetime, Lifetime::Hasher> EndlessTweenTargets() {
  std::unordered_set<Lifetime, Lifetime::Hasher> targets;
  for (const auto& state : *tweens) {
    if ((state->loops == kForever || state->decorative) && !state->paused && !state->Over())
      targets.insert(state->target);
  }
  return targets;
}

Tween StartTween(std::shared_ptr<TweenState> state, Ref<Object> target, float seconds) {
  state->target = target->Life();
  state->duration = std::max(seconds, 0.0f);
  // Time counts from the making, not from the first step.
  state->steppedAt = RunTime();
  return Tween(tweens->emplace_back(std::move(state)));
}

double TweenState::Length() const {
  // The delay counts once, not for each loop: a delay of 0.5 and three loops of 1 s make 3.5 s.
  return loops == kForever ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void TweenState::BeginOnce() {
  // The flag outlives Reset, so a restarted tween keeps its first start value and does not convert
  // a speed twice.
  if (std::exchange(begun, true)) return;
  const float distance = Begin();
  // A distance of 10 at a speed of 5 becomes a duration of 2 s.
  if (atSpeed) duration = duration > 0 ? distance / duration : 0;
}

void TweenState::Reset() {
  started = completed = false;
  loopIndex = 0;
  elapsed = 0;
  // A tween that has not begun has shown nothing that needs undoing.
  if (begun) Rewind();
}

void TweenState::Notify(const std::vector<Callback>& callbacks) {
  // By index and by copy: a callback may add another.
  for (size_t i = 0; i < callbacks.size() && !silent; ++i) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the call may add to the list.
    if (const Callback callback = callbacks[i]; callback.owner.Alive()) RunGuarded(callback.call);
  }
}

// Takes the time since the start, delay included, not a step. It can be called with any time,
// which is how a sequence drives its steps.
void TweenState::Seek(double time) {
  elapsed = time;
  if (time + kTimeSlack < delay) {
    // During the delay only a From tween shows anything, and just once.
    if (from && !begun) {
      BeginOnce();
      Apply(0);
    }
    return;
  }
  // The start callbacks run before the start value is read, so they can still set it; they may
  // also kill the tween.
  if (!std::exchange(started, true)) Notify(onStart);
  if (Over()) return;
  BeginOnce();

  const bool ends = time + kTimeSlack >= Length();
  // Counted in loops: with a delay of 0.5 and a duration of 2, a time of 5.5 gives 2.5, which is
  // halfway through the loop with index 2.
  const double played = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  // At the very end the count would already point to a loop that does not exist.
  const int loop = ends ? loops - 1 : static_cast<int>(played);
  const auto show = [this](int index, float t) {
    // The way back runs the same curve in reverse, because the time is mirrored before easing.
    const float progress = Eased(ease, loopKind == Loop::Yoyo && index % 2 == 1 ? 1 - t : t);
    Apply(loopKind == Loop::Incremental ? static_cast<float>(index) + progress : progress);
  };
  if (loop > loopIndex) {
    // A sequence must not skip the steps at the end of the loop that it leaves.
    show(loopIndex, 1);
    if (Over()) return;
    if (loopKind == Loop::Restart) Rewind();
  }
  loopIndex = loop;
  // The end is shown at exactly 1, however far the time went past it.
  show(loop, ends ? 1 : static_cast<float>(played - loop));
  if (!Over()) Notify(onUpdate);
  // A callback may have killed, completed or restarted it.
  if (!ends || !Running(*this) || !started) return;
  // Set before the callbacks, so that one of them can restart the tween without this undoing it.
  completed = true;
  Notify(onComplete);
}

Tween Tween::Delay(float seconds) const {
  return Changed(state, [=](TweenState& s) { s.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Eased(Ease ease) const {
  return Changed(state, [=](TweenState& s) { s.ease = ease; });
}

Tween Tween::Loops(int count, Loop kind) const {
  return Changed(state, [=](TweenState& s) {
    // Any negative count means for ever, and 0 becomes a single loop.
    s.loops = count < 0 ? kForever : std::max(count, 1);
    s.loopKind = kind;
  });
}

Tween Tween::Decorative() const {
  return Changed(state, [](TweenState& s) { s.decorative = true; });
}

Tween Tween::From() const {
  return Changed(state, [](TweenState& s) { s.from = true; });
}

Tween Tween::Relative() const {
  return Changed(state, [](TweenState& s) { s.relative = true; });
}

Tween Tween::AtSpeed() const {
  return Changed(state, [](TweenState& s) { s.atSpeed = true; });
}

Tween Tween::Paused() const {
  return Changed(state, [](TweenState& s) { s.paused = true; });
}

Tween Tween::Kept() const {
  return Changed(state, [](TweenState& s) { s.kept = true; });
}

Tween Tween::OnStart(Ref<Object> owner, std::function<void()> callback) const {
  return Changed(state, [&](TweenState& s) { s.onStart.push_back({owner.Life(), std::move(callback)}); });
}

Tween Tween::OnUpdate(Ref<Object> owner, std::function<void()> callback) const {
  return Changed(state, [&](TweenState& s) { s.onUpdate.push_back({owner.Life(), std::move(callback)}); });
}

Tween Tween::Then(Ref<Object> owner, std::function<void()> callback) const {
  return Changed(state, [&](TweenState& s) { s.onComplete.push_back({owner.Life(), std::move(callback)}); });
}

Tween Tween::ThenHide(Ref<Node> node) const {
  return Then(node, [node] { node->SetActive(false); });
}

Tween Tween::ThenDestroy(Ref<Node> node) const {
  return Then(node, [node] { node->Destroy(); });
}

void Tween::Play() const {
  Changed(state, [](TweenState& s) {
    // The time spent paused must not count. A tween that was not paused keeps its clock, so a
    // needless Play loses no time.
    if (std::exchange(s.paused, false)) s.steppedAt = RunTime();
  });
}

void Tween::Restart() const {
  Changed(state, [](TweenState& s) {
    s.Reset();
    s.paused = false;
    s.steppedAt = RunTime();
  });
}

void Tween::Kill() const {
  // Only marks it, so it is fine to kill a tween while the list is being walked.
  Changed(state, [](TweenState& s) { s.killed = true; });
}

void Tween::Complete() const {
  Changed(state, CompleteSilently);
}

bool Tween::IsRunning() const {
  const auto locked = state.lock();
  return locked && Running(*locked);
}

Until Tween::operator co_await() const {
  // The wait holds its own copy of the handle, and a tween that has left the list counts as no
  // longer running.
  return Until([self = *this] { return !self.IsRunning(); });
}

Tween tween::Number(Ref<Object> target, double from, double to, float seconds,
                    std::function<void(double)> show) {
  return StartTween(std::make_shared<NumberTween>(from, to, std::move(show)), target, seconds);
}

void tween::Kill(Ref<Object> target) {
  for (const auto& state : *tweens) {
    if (state->target == target.Life()) state->killed = true;
  }
}

void tween::Complete(Ref<Object> target) {
  // By index and up to the old size, because showing the end values may add tweens. Steps of a
  // sequence are left to the sequence.
  for (size_t i = 0, count = tweens->size(); i < count; ++i) {
    TweenState& state = *(*tweens)[i];
    if (state.target == target.Life() && !state.nested) CompleteSilently(state);
  }
}

bool tween::IsRunning(Ref<Object> target) {
  return std::ranges::any_of(*tweens,
                             [&](const auto& s) { return s->target == target.Life() && Running(*s); });
}

void StepTweens() {
  const double now = RunTime();
  auto& all = *tweens;
  const size_t older = all.size();
  for (size_t i = 0; i < all.size(); ++i) {
    TweenState& state = *all[i];
    // A paused tween keeps its old step time; Play sets it anew.
    if (state.nested || state.paused || !Running(state)) continue;
    // One made by a callback just now only shows its "from" value, so a chain of instant tweens cannot hang.
    if (i >= older && (!state.from || state.Length() <= kTimeSlack)) continue;
    // One skipped above as too new keeps the time of its making, so its next step makes up for the
    // wait.
    state.Seek(state.elapsed + now - std::exchange(state.steppedAt, now));
  }
  // Removal waits until the walk is over, so that the indices stay valid.
  std::erase_if(all, [](const auto& s) { return s->nested || s->Over() || (s->completed && !s->kept); });
}

}  // namespace torvane
