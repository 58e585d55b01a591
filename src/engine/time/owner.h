#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace torvane {

struct CallState;

/// A delayed or repeating call. Dropping this leaves it scheduled.
class PendingCall {
 public:
  PendingCall() = default;
  explicit PendingCall(std::weak_ptr<CallState> state) : state(std::move(state)) {}

  bool IsPending() const;
  void Cancel() const;

 private:
  std::weak_ptr<CallState> state;
};

/// An object that routines and delayed calls can run on. They end with it.
class Owner : public Object {
 public:
  /// Runs the routine up to its first wait. It ends for good when the owner becomes inactive, and does
  /// not begin on one that is.
  RunningRoutine StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEra; }

  /// Calls back after `delay` seconds (the next frame at the earliest), also while the owner is inactive.
  PendingCall After(float delay, std::function<void()> callback);
  PendingCall Every(float delay, float period, std::function<void()> callback);
  void CancelAllCalls() { ++callEra; }

  /// Inherited from the object's parents; an owner outside the scene is always active.
  virtual bool IsActive() const { return true; }

 private:
  friend struct RoutineState;
  friend struct CallState;

  // Whatever was started in an earlier era is over.
  unsigned routineEra = 0;
  unsigned callEra = 0;
};

/// For the App: runs the calls that are due, in the order they were scheduled.
void StepCalls();

}  // namespace torvane
