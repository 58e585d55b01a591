#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace torvane {

struct RoutineState;

/// A timed sequence. It does nothing until it is started (Owner::StartRoutine) or awaited by another
/// routine, as whose part it then runs. Take parameters by value, hold objects by Ref across a wait,
/// and do not write one as a lambda with captures: they would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    /// A member routine also ends with its own object, whichever owner it runs on.
    template <class Self, class... Args>
    explicit promise_type(Self& object, Args&&...) {
      // Not a constraint, which GCC 12 would take as unmet.
      if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) self = object.Life();
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;
    Lifetime self;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct RoutineState;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// `co_await Seconds(0.5f)`. Always waits for at least the next frame.
struct Seconds {
  explicit Seconds(float length) : length(length) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  float length;
};

inline Seconds NextFrame() {
  return Seconds(0);
}

/// `co_await Until([this] { return landed; })`: asked now, and then once a frame.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  std::function<bool()> condition;
};

/// A started routine. Dropping this leaves it running; `co_await` waits for its end.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

  bool IsRunning() const;
  void Stop() const;

  Until operator co_await() const;

 private:
  std::weak_ptr<RoutineState> state;
};

/// For the App: resumes the routines whose wait is over, in the order they began waiting.
void StepRoutines();

}  // namespace torvane
