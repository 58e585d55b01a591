#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/error.h"

namespace torvane {

/// A shared library that the program does not link, but opens when it first needs it. Each linked library is
/// loaded and bound before `main`, and the network's, the mixer's and the picture decoders', with all that
/// they link, would add about a fifth to the time that a bare window takes to show.
class LateLibrary {
 public:
  /// Whether OpenAhead opens it whatever happens, or only once it is expected.
  enum Opening { expected, ahead };

  /// By the name that the loader finds it by, as in `libz.so.1`. Its objects live as long as the program.
  explicit LateLibrary(std::string soname, Opening opening = expected);
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;

  /// Opens, on a thread of its own, every library that is expected, and ends with the returned thread.
  static std::jthread OpenAhead();

  /// Has the next OpenAhead open it.
  void Expect() { due = true; }
  /// Opens it if no thread has, or waits for the one that does. False when it could not be opened.
  bool Open();
  /// Why it could not be opened.
  const std::string& Failure();
  /// Throws an Error when the library or the function is missing.
  void* Address(const char* function);

 private:
  std::string soname;
  std::atomic<bool> due;
  std::once_flag opening;
  void* handle = nullptr;
  std::string failure;
};

template <class Function>
class LateFunction;

/// One function of a LateLibrary, found at its first call. Declared in a namespace under the name of the
/// function itself, it stands for it there, macros of the library's header included.
template <class Result, class... Parameters>
class LateFunction<Result(Parameters...)> {
 public:
  LateFunction(LateLibrary& library, const char* name) : library(library), name(name) {}

  Result operator()(Parameters... arguments) const { return Get()(std::forward<Parameters>(arguments)...); }

 protected:
  using Pointer = Result (*)(Parameters...);

  Pointer Get() const {
    Pointer found = pointer.load(std::memory_order_acquire);
    if (!found) {
      found = reinterpret_cast<Pointer>(library.Address(name));
      pointer.store(found, std::memory_order_release);
    }
    return found;
  }

 private:
  LateLibrary& library;
  const char* name;
  mutable std::atomic<Pointer> pointer = nullptr;
};

/// One that takes further arguments of any type, as C's `...`.
template <class Result, class... Parameters>
class LateFunction<Result(Parameters..., ...)> : public LateFunction<Result(Parameters...)> {
 public:
  using LateFunction<Result(Parameters...)>::LateFunction;

  template <class... More>
  Result operator()(Parameters... arguments, More... more) const {
    using Variadic = Result (*)(Parameters..., ...);
    return reinterpret_cast<Variadic>(this->Get())(arguments..., more...);
  }
};

}  // namespace torvane

/// Declares LIBRARY's function NAME, as its header declares it, to be found when first called. A header
/// may define NAME as a macro too, which the call then goes through.
#define TORVANE_LATE_FUNCTION(library, name) \
  const auto name = ::torvane::LateFunction<decltype(::name)>(library, #name)
