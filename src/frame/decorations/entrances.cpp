/*
 * Animates the arrival of two screens each time they are enabled. The home screen drops its logo,
 * bounces in the Play button and asks for the bottom ad on a timer; the card table hides its three
 * HUD parts and slides them in. Since enabling can happen again in mid-motion, both first settle
 * what an earlier run left behind.
 */
#include "frame/decorations/entrances.h"

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "frame/decorations/squash.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {
namespace {

struct ScaleStep {
  float scale;
  float seconds;
};

// Scale and duration of each step, 0.62 s in all. The last step must end at 1, the scale at which
// Squash also ends.
constexpr ScaleStep kPlayButtonBounce[] = {
    {1.3f, 0.13f}, {0.8f, 0.13f}, {1.05f, 0.12f}, {0.95f, 0.12f}, {1, 0.12f}};

}  // namespace

TORVANE_COMPONENT(UI_MainSceneAni);
TORVANE_COMPONENT(UI_PlaySceneAni);

void UI_MainSceneAni::Bind(Binder& bind) {
  bind.Field("logo", logo).Field("playButton", playButton);
}

void UI_MainSceneAni::OnEnable() {
  tween::Kill(logo);
  tween::Kill(playButton);
  logo->SetAnchoredPosition({0, 500});
  tween::MoveAnchored(logo, {0, -210}, 0.75f).Delay(0.25f).Eased(Ease::OutSine).Then(this, [this] {
    tween::MoveAnchored(logo, {0, -200}, 1).Eased(Ease::Linear).Yoyo();
  });
  playButton->SetActive(false);
  StartRoutine(ShowPlayButton());
  // Kept in a member so that OnDisable can cancel it if the screen is left within 0.3 s.
  showAd = After(0.3f, [this] { DelayShowAd(); });
}

void UI_MainSceneAni::DelayShowAd() {
  BottomAds::Instance().Show();
}

Routine UI_MainSceneAni::ShowPlayButton() {
  co_await Seconds(0.8f);
  playButton->SetActive(true);
  playButton->SetLocalScale(0.5f);
  const Sequence bounce(playButton);
  for (const auto [scale, seconds] : kPlayButtonBounce)
    bounce.Append(tween::Scale(playButton, scale, seconds).Eased(Ease::Linear));
  co_await bounce;
  for (;;) {
    co_await Seconds(1);
    // Not awaited: the wobble takes 0.85 s and fits into the 2 s wait below, so one starts every 3
    // s.
    Squash(*playButton);
    co_await Seconds(2);
  }
}

void UI_PlaySceneAni::Bind(Binder& bind) {
  bind.Field("target", target).Field("bottom", bottom).Field("topBoosters", topBoosters);
}

void UI_PlaySceneAni::OnEnable() {
  // An entrance that was cut short must not leave its place half way in as the new goal.
  for (const Tween& slide : std::exchange(slides, {})) slide.Complete();
  for (const auto& part : {target, bottom, topBoosters}) part->SetActive(false);
  StartRoutine(SlideIn());
}

Routine UI_PlaySceneAni::SlideIn() {
  co_await Seconds(0.2f);
  const auto slide = [](Ref<Node> part, Vec2 offset) {
    part->SetActive(true);
    // From makes the offset the start and the part's present place the goal. A part resting at y =
    // 100 with offset -300 starts at -200; if it were caught at -50 and not completed, the next
    // slide would end at -50.
    return tween::MoveAnchored(part, offset, 0.8f).Relative().From().Delay(0.3f);
  };
  slides = {slide(target, {-300, 0}), slide(bottom, {0, -300}), slide(topBoosters, {0, 200})};
}

}  // namespace torvane
