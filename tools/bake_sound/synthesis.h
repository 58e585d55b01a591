#pragma once

#include <cstdint>
#include <random>

#include "bake_sound/score.h"
#include "bake_sound/wave.h"

namespace torvane {

/// Chance that falls the same way on every machine, which the standard distributions do not promise.
class Jitter {
 public:
  explicit Jitter(std::uint32_t seed) : engine(seed) {}

  /// From -1 to 1.
  float Next() { return static_cast<float>(static_cast<std::int32_t>(engine())) / 0x1p31f; }

 private:
  std::mt19937 engine;
};

Wave Synthesize(const Burst& burst, Jitter& jitter);

}  // namespace torvane
