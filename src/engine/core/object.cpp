/*
 * Keeps the table of generations by which a Lifetime tells a living object from a dead one.
 * Construction takes a slot and copies its generation; destruction raises that number, so handles
 * to the old object no longer match, even when the slot is used again.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

#include "engine/core/error.h"

namespace torvane {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

// Never destroyed: an object with static storage may end after any other static.
Slots& AllSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    // Starts at 1, because generation 0 marks a Lifetime without an object.
    slots.generations.push_back(1);
    // The push may have moved the array that Lifetime::Alive reads.
    Lifetime::generations = slots.generations.data();
  }
  life.slot = slots.free.back();
  life.generation = slots.generations[life.slot];
  slots.free.pop_back();
}

Object::~Object() {
  // A Ref made at generation 1 reads as empty once the slot is at 2.
  ++AllSlots().generations[life.slot];
  AllSlots().free.push_back(life.slot);
}

int Object::LiveCount() {
  return static_cast<int>(AllSlots().generations.size() - AllSlots().free.size());
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  // The demangled name comes from malloc, hence std::free. It is null on failure, and then the raw
  // name serves.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
  throw Error("use of an empty reference ({})", name ? name.get() : pointerType.name());
}

}  // namespace torvane
