/*
 * Turns one burst into a wave whose two channels are equal. The pitch at each moment drives either
 * a sine or noise sent through two band-pass filters in a row, and an envelope then shapes the
 * result. A noisy burst draws one number per sample from the caller's Jitter while a tonal one
 * draws none, so the order in which bursts share a Jitter decides what they sound like.
 */
#include "bake_sound/synthesis.h"

#include <numbers>

namespace torvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
 public:
  float Filter(float input, float hertz, float resonance) {
    const float g = std::tan(kPi * hertz / kSampleRate);
    const float band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / resonance));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    return band;
  }

 private:
  float bandState = 0;
  float lowState = 0;
};

float Envelope(const Burst& burst, float time) {
  // Half a cosine rises from 0 to 1 and stands at 0.5 halfway through. An attack of 0 skips this
  // branch, so nothing is divided by it.
  if (time < burst.attack) return (1 - std::cos(kPi * time / burst.attack)) / 2;
  return std::pow((burst.length - time) / (burst.length - burst.attack), burst.fall);
}

}  // namespace

Wave Synthesize(const Burst& burst, Jitter& jitter) {
  Wave wave(SampleCount(burst.length));
  // One filter alone lets through a hiss that makes every swish sound alike.
  BandPass first, second;
  float phase = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float hertz = burst.hertz.Geometric(time / burst.length);
    // Adding up the phase keeps the sine unbroken while the pitch moves, and wrapping it keeps the
    // float precise in long bursts.
    phase = std::fmod(phase + 2 * kPi * hertz / kSampleRate, 2 * kPi);
    const float raw = burst.noisy ? second.Filter(first.Filter(jitter.Next(), hertz, burst.resonance), hertz,
                                                  burst.resonance)
                                  : std::sin(phase);
    const float sample = raw * Envelope(burst, time);
    wave[i] = {sample, sample};
  }
  return wave;
}

}  // namespace torvane
