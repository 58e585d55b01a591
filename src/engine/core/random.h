#pragma once

#include <cstdint>
#include <utility>

namespace torvane {

/// A small generator (SplitMix64) that gives the same numbers from the same seed on every platform.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  /// `min` to `max` - 1; `min` when that range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
  }

  /// `min` to `max`, both included.
  float Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / kLargest);
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
  }

 private:
  std::uint64_t state;
};

}  // namespace torvane
