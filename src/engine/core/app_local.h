#pragma once

#include <utility>

namespace torvane {

class AppLocalBase {
 public:
  /// Drops every value, the one made last first. The App calls it when it ends.
  static void ResetAll();

 protected:
  ~AppLocalBase() = default;
  void Enlist();

 private:
  virtual void Reset() = 0;
};

/// A singleton or class-level field that belongs to the running App: made on first use and forgotten
/// when the App ends. Only for variables with static storage:
///
///     static inline AppLocal<int> tipIndex;
///     static inline AppLocal<float> posY{[] { return 100.0f; }};
template <class T>
class AppLocal final : AppLocalBase {
 public:
  constexpr AppLocal() : make([] { return new T(); }) {}
  template <class Initial>
  constexpr explicit AppLocal(Initial) : make([] { return new T(Initial()()); }) {}
  AppLocal(const AppLocal&) = delete;
  AppLocal& operator=(const AppLocal&) = delete;

  T& operator*() {
    if (!value) {
      value = make();
      Enlist();
    }
    return *value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  AppLocal& operator=(T newValue) {
    **this = std::move(newValue);
    return *this;
  }

 private:
  void Reset() override { delete std::exchange(value, nullptr); }

  T* (*make)();
  T* value = nullptr;
};

}  // namespace torvane
