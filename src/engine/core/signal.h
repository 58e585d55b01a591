#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace torvane {

/// An event. Listeners run inside Raise, in the order they joined, and leave when their owner ends.
/// One that joins during a Raise waits for the next; one that leaves during it is not called.
template <class... Args>
class Signal {
 public:
  void Listen(const Object* owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner.Alive(); });
    listeners.push_back(std::make_shared<Listener>(owner->Life(), std::move(callback)));
  }

  template <class T, class Base, class... MethodArgs>
  void Listen(T* owner, void (Base::*method)(MethodArgs...)) {
    Listen(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every listener of that owner.
  void Forget(const Object* owner) {
    for (const auto& listener : listeners) {
      if (listener->owner == owner->Life()) listener->owner = {};
    }
  }

  void Clear() {
    for (const auto& listener : listeners) listener->owner = {};
    listeners.clear();
  }

  void Raise(Args... args) const {
    for (const auto& listener : std::vector(listeners)) {
      if (listener->owner.Alive()) RunGuarded([&] { listener->callback(args...); });
    }
  }

 private:
  struct Listener {
    Listener(Lifetime owner, std::function<void(Args...)> callback)
        : owner(owner), callback(std::move(callback)) {}

    Lifetime owner;
    std::function<void(Args...)> callback;
  };

  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace torvane
