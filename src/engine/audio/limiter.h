#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace torvane {

/// Turns a mix down for a moment when overlapping sounds would add up to more than the device can play.
class Limiter {
 public:
  static constexpr float kCeiling = 0.97f;

  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      gain += (1 - gain) * kRecoveryPerSample;
      if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
      sample *= gain;
    }
  }

 private:
  /// About a tenth of a second of stereo sound: slow enough not to bend single waves.
  static constexpr float kRecoveryPerSample = 1e-4f;

  float gain = 1;
};

}  // namespace torvane
