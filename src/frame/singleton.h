#pragma once

#include "engine/core/app_local.h"
#include "engine/scene/component.h"

namespace torvane {

/// A model or manager outside the scene, made on first use.
template <class T>
class BaseSingleton : public Owner {
 public:
  static T& Instance() {
    static AppLocal<T> instance;
    return *instance;
  }
};

/// A scene component that exists once. An override of OnWake calls this one first.
template <class T, class Base = Component>
class MonoSingleton : public Base {
 public:
  /// Throws until the component has woken.
  static T& Instance() { return **instance; }
  /// Null until the component has woken.
  static T* TryInstance() { return instance->Get(); }

  void OnWake() override { instance = static_cast<T*>(this); }

 private:
  static inline AppLocal<Ref<T>> instance;
};

}  // namespace torvane
