/*
 * Reads and writes the settings store at every call, so a key object holds no value that could go
 * stale.
 */
#include "frame/state/saved_int.h"

#include <algorithm>
#include <climits>

#include "engine/app.h"
#include "engine/storage/settings_store.h"

namespace torvane {

int SavedInt::Get() const {
  return Settings().GetInt(key, fallback);
}

void SavedInt::Set(int value) const {
  Settings().SetInt(key, value);
}

void SavedInt::Add(int change) const {
  Set(SaturatingAdd(Get(), change));
}

int SaturatingAdd(int a, int b) {
  // Added in 64 bits, since INT_MAX + 1 would overflow before the clamp.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

}  // namespace torvane
