/*
 * Keeps the delayed calls of all owners in one list per app, which StepCalls goes through in the
 * order of scheduling. A call ends by being cancelled, by its owner's end or by a newer era;
 * handles hold it weakly.
 */
#include "engine/time/owner.h"

#include <algorithm>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/guard.h"
#include "engine/time/frame_time.h"

namespace torvane {

struct CallState {
  CallState(Owner& owner, float delay, float period, std::function<void()> callback)
      : owner(owner),
        era(owner.callEra),
        due(RunTime() + delay),
        period(period),
        callback(std::move(callback)) {}

  bool Over() const { return cancelled || !owner || owner->callEra != era; }

  Ref<Owner> owner;
  unsigned era;
  std::int64_t scheduledIn = FrameNumber();
  double due;
  float period;
  std::function<void()> callback;
  bool cancelled = false;
};

namespace {

AppLocal<std::vector<std::shared_ptr<CallState>>> calls;

}  // namespace

bool PendingCall::IsPending() const {
  const auto call = state.lock();
  return call && !call->Over();
}

void PendingCall::Cancel() const {
  if (const auto call = state.lock()) call->cancelled = true;
}

PendingCall Owner::After(float delay, std::function<void()> callback) {
  return Every(delay, 0, std::move(callback));
}

PendingCall Owner::Every(float delay, float period, std::function<void()> callback) {
  return PendingCall(
      calls->emplace_back(std::make_shared<CallState>(*this, delay, period, std::move(callback))));
}

void StepCalls() {
  const double now = RunTime() + kTimeSlack;
  // Callbacks may schedule more calls and so grow the list, hence the index and the count taken
  // beforehand.
  for (size_t i = 0, count = calls->size(); i < count; ++i) {
    CallState& call = *(*calls)[i];
    if (call.due > now || call.scheduledIn == FrameNumber() || call.Over()) continue;
    // Counted from the due time, not from now, so a late frame does not shift later repeats.
    call.due += call.period;
    // Set before the callback runs, so a single call is no longer pending inside it, and a
    // repeating one can cancel itself there.
    call.cancelled = call.period <= 0;
    RunGuarded(call.callback);
  }
  std::erase_if(*calls, [](const auto& call) { return call->Over(); });
}

}  // namespace torvane
