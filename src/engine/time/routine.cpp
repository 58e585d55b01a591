/*
 * Runs coroutines as stacks of frames, with the innermost awaited routine on top. Starting one
 * runs it at once to its first wait, where the awaited object records in the shared state what to
 * wait for. It then sits in the waiting list until StepRoutines finds it ready and resumes it.
 */
#include "engine/time/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/guard.h"
#include "engine/time/frame_time.h"
#include "engine/time/owner.h"

namespace torvane {

struct RoutineState {
  RoutineState(Owner& owner, Routine routine)
      : owner(owner), era(owner.routineEra), root(std::move(routine)) {
    Enter(root.frame);
  }

  void Enter(Routine::Frame frame) {
    // Through this pointer an awaited object finds the state to record its wait in.
    frame.promise().state = this;
    frames.push_back(frame);
  }

  void Wait(float seconds, std::function<bool()> condition) {
    waiting = true;
    waitingSince = FrameNumber();
    due = RunTime() + seconds;
    until = std::move(condition);
  }

  bool Over() const {
    const auto lostItsObject = [](Routine::Frame frame) {
      return frame.promise().self != Lifetime() && !frame.promise().self.Alive();
    };
    // One frame whose own object has died ends the whole stack, callers included.
    return stopped || !owner || owner->routineEra != era || std::ranges::any_of(frames, lostItsObject);
  }

  bool Ready() const {
    // The condition comes last, so it is not asked in the frame that began the wait or before the
    // time is up.
    return waitingSince != FrameNumber() && due <= RunTime() + kTimeSlack && (!until || until());
  }

  /// Runs up to the next wait, going into and out of awaited routines on the way.
  void Resume() {
    // Awaiting a routine pushes its frame without setting `waiting`, so the next round enters it.
    // Once it is done it is popped, and the round after resumes its caller.
    for (waiting = false; !waiting && !frames.empty();) {
      const Routine::Frame frame = frames.back();
      frame.resume();
      if (frame.done()) frames.pop_back();
    }
    if (!frames.empty()) return;
    // Set before the line below, which rethrows an error that escaped the root, so that a failed
    // routine also counts as over.
    stopped = true;
    root.await_resume();
  }

  Ref<Owner> owner;
  unsigned era;
  Routine root;
  /// The root first, then each routine that the one before it awaits.
  std::vector<Routine::Frame> frames;
  std::int64_t waitingSince = 0;
  double due = 0;
  std::function<bool()> until;
  bool waiting = false;
  bool stopped = false;
};

namespace {

AppLocal<std::vector<std::shared_ptr<RoutineState>>> waitingRoutines;

void Resume(std::shared_ptr<RoutineState> routine) {
  RunGuarded([&] { routine->Resume(); });
  // Joins the end of the list after each wait, which keeps the list in the order the waits began.
  if (!routine->Over()) waitingRoutines->push_back(std::move(routine));
}

}  // namespace

void Routine::await_suspend(Frame caller) {
  caller.promise().state->Enter(frame);
}

void Routine::await_resume() const {
  if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Seconds::await_suspend(Routine::Frame frame) const {
  frame.promise().state->Wait(length, nullptr);
}

void Until::await_suspend(Routine::Frame frame) const {
  frame.promise().state->Wait(0, condition);
}

bool RunningRoutine::IsRunning() const {
  const auto routine = state.lock();
  return routine && !routine->Over();
}

void RunningRoutine::Stop() const {
  if (const auto routine = state.lock()) routine->stopped = true;
}

Until RunningRoutine::operator co_await() const {
  return Until([running = *this] { return !running.IsRunning(); });
}

RunningRoutine Owner::StartRoutine(Routine routine) {
  if (!IsActive()) return {};
  const auto state = std::make_shared<RoutineState>(*this, std::move(routine));
  Resume(state);
  return RunningRoutine(state);
}

void StepRoutines() {
  auto& routines = *waitingRoutines;
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    // Turns false only after Ready() returns, so a routine whose condition throws is dropped.
    bool over = true;
    bool ready = false;
    RunGuarded([&] {
      if (routines[i]->Over()) return;
      ready = routines[i]->Ready();
      over = false;
    });
    if (over) routines[i].reset();
    // Resuming may add to the list, hence the index and fixed count. The moved-from slot is null
    // and goes in the erase below.
    if (ready) Resume(std::move(routines[i]));
  }
  std::erase(routines, nullptr);
}

}  // namespace torvane
