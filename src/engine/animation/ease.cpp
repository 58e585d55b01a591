/*
 * Turns linear progress into eased progress, with only the In curve of each family written out;
 * Eased gets Out by mirroring it and InOut by joining two halves.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace torvane {
namespace {

/// Overshoots by a tenth.
constexpr float kBackPull = 1.70158f;

/// Four arcs, each half as long and a quarter as high as the one before.
float BounceOut(float t) {
  const float x = t * 2.75f;
  // A parabola that falls to 1 - depth at its middle: arc(1.5, 0.25) gives 1, 0.75 and 1 for x =
  // 1, 1.5 and 2.
  const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5f, 0.25f);
  return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float EaseIn(Ease family, float t) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Ease::InBack: return t * t * ((kBackPull + 1) * t - kBackPull);
    default: return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutQuad lies 4 after InSine, so the variant is 1 and the family InQuad; at t = 0.5 that gives
  // 1 - 0.25 = 0.75.
  const int variant = (Index(ease) - Index(Ease::InSine)) % 3;
  const auto family = static_cast<Ease>(Index(ease) - variant);
  if (variant == 0) return EaseIn(family, t);
  if (variant == 1) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace torvane
