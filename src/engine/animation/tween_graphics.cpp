/*
 * Animates colour, alpha and fill by giving TweenValue a getter and a setter for one property of
 * the target. The getter is read when the tween begins, not when it is made, and the setter gets
 * each interpolated value.
 */
#include "engine/animation/tween_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace torvane::tween {
namespace {

template <class Target>
Tween FadeAlpha(Ref<Target> target, float alpha, float seconds) {
  // Clamped because progress can pass 1 in incremental loops, which would carry the alpha beyond
  // its end value.
  return TweenValue(
      target, alpha, seconds, [](const Target& t) { return t.Alpha(); },
      [](Target& t, float value) { t.SetAlpha(Clamp01(value)); });
}

}  // namespace

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
  return TweenValue(
      graphic, color, seconds, [](const Graphic& g) { return g.GetColor(); },
      [](Graphic& g, Color value) { g.SetColor(value); });
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
  return FadeAlpha(graphic, alpha, seconds);
}

Tween Fade(Ref<Group> group, float alpha, float seconds) {
  return FadeAlpha(group, alpha, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
  return TweenValue(
      image, amount, seconds, [](const Image& i) { return i.FillAmount(); },
      [](Image& i, float value) { i.SetFillAmount(value); });
}

}  // namespace torvane::tween
