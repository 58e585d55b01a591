/*
 * Keeps images and buttons gently moving by fading, scaling or swapping sprites. Motions begun in
 * OnStart are set up once, with random times where neighbours should differ. Those begun in
 * OnEnable may follow an interrupted run, so the eye and the button first return to a known state.
 */
#include "frame/decorations/twinklers.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(SparkAni);
TORVANE_COMPONENT(SpotAni);
TORVANE_COMPONENT(SunAni);
TORVANE_COMPONENT(EyeAni);
TORVANE_COMPONENT(ImageAni);
TORVANE_COMPONENT(SpriteAni);
TORVANE_COMPONENT(ButtonAni);
TORVANE_COMPONENT(HardLevelAni);

void SparkAni::OnStart() {
  tween::Fade(GetNode().Need<Image>(), 0, RandomRange(1.0f, 2.0f)).Eased(Ease::InQuad).Yoyo();
}

void SpotAni::OnStart() {
  const float delay = RandomRange(0.0f, 1.0f);
  tween::Fade(GetNode().Need<Image>(), 0, RandomRange(0.5f, 1.5f)).Delay(delay).Yoyo();
}

void SunAni::OnStart() {
  GetNode().SetLocalScale(RandomRange(0.5f, 1.0f));
  tween::Fade(GetNode().Need<Image>(), 0, RandomRange(1.0f, 2.0f)).Yoyo();
}

void EyeAni::Bind(Binder& bind) {
  bind.Field("aniTime", aniTime).Field("interval", interval);
}

void EyeAni::OnEnable() {
  image = GetNode().Need<Image>();
  tween::Kill(image);
  // Blink flips the alpha it finds, so it has to begin at a full 1 and not at a value left by a
  // cut-off fade.
  image->SetColor(kWhite);
  StartRoutine(Blink());
}

Routine EyeAni::Blink() {
  for (;;) {
    co_await Seconds(RandomRange(0.0f, 1.0f));
    // Alpha 1 gives the goal 0, and 0 gives 1. The fade must be over before the next turn reads
    // the alpha, so aniTime has to stay below interval: caught at 0.3, it would head for 0.7.
    tween::Fade(image, std::abs(1 - image->GetColor().a), aniTime).Eased(Ease::Linear);
    co_await Seconds(interval);
  }
}

void ImageAni::Bind(Binder& bind) {
  bind.Field("sprite", sprite).Field("time", time);
}

void ImageAni::OnEnable() {
  // An empty list would make Cycle index nothing and divide by zero.
  if (!sprite.empty()) StartRoutine(Cycle());
}

Routine ImageAni::Cycle() {
  for (size_t i = 0;; i = (i + 1) % sprite.size()) {
    GetNode().Need<Image>().SetSprite(sprite[i]);
    co_await Seconds(time);
  }
}

void ButtonAni::Bind(Binder& bind) {
  bind.Field("targetScale", targetScale).Field("time", time).Field("ease", ease);
}

void ButtonAni::OnEnable() {
  tween::Kill(GetNode());
  // The swing runs between the present scale and targetScale. Resuming from 1.04 would leave only
  // 1.04 to 1.05.
  GetNode().SetLocalScale(1);
  tween::Scale(GetNode(), targetScale, time).Eased(ease).Yoyo();
}

void HardLevelAni::OnStart() {
  Every(1, 2, [this] { Ani(); });
}

void HardLevelAni::Ani() {
  Node& node = GetNode();
  Sequence(node)
      .Append(tween::Scale(node, 1.25f, 0.15f))
      .Append(tween::Scale(node, 1, 0.15f).Eased(Ease::InQuad))
      .Append(tween::PunchScale(node, Vec3(-0.05f), 0.4f));
}

}  // namespace torvane
