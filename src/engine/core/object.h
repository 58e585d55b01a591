#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace torvane {

/// Tells whether an Object still exists, without touching it.
class Lifetime {
 public:
  bool Alive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Lifetime&) const = default;
  struct Hasher {
    std::size_t operator()(const Lifetime& life) const {
      return std::size_t{life.slot} << 32 ^ life.generation;
    }
  };

 private:
  friend class Object;
  static inline std::uint32_t* generations = nullptr;

  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// Anything that a Ref can point to.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Lifetime Life() const { return life; }

  /// How many objects exist in the process.
  static int LiveCount();

 private:
  Lifetime life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle: reads as empty once its object is destroyed, and throws if it is used then.
/// T may be only forward-declared wherever the Ref is not made from a pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object), life(object ? object->Life() : Lifetime()) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : object(other.Get()), life(other.Life()) {}

  /// Null when empty.
  T* Get() const { return life.Alive() ? object : nullptr; }
  T* operator->() const {
    if (!life.Alive()) ThrowEmptyRef(typeid(T*));
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return life.Alive(); }
  Lifetime Life() const { return life; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* object = nullptr;
  Lifetime life;
};

}  // namespace torvane
