/*
 * Shows the amount in idleSeeds and pays it out as a burst of flying icons. The label's text
 * carries the amount from step to step: OnEnter writes it, a finished video replaces it with
 * double, and a tap on collect reads it back. Collect then launches one icon per share and closes
 * the panel. The seed counter is credited share by share as the icons land, not at the tap.
 */
#include "farm/panels/ui_idle_seeds.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/controls/seed_counters.h"
#include "frame/shortcuts.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

constexpr int kFlyingSeeds = 7;
constexpr float kSeedInterval = 0.06f;
constexpr float kScatterSeconds = 0.3333f;
constexpr float kFlightSeconds = 1.1833f;
/// From its arrival to its removal.
constexpr float kSeedLinger = 1.7f - kScatterSeconds - kFlightSeconds;

}  // namespace

TORVANE_COMPONENT(UIIdleSeeds);

void UIIdleSeeds::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textIdleSeeds", textIdleSeeds).Field("startPos", startPos).Field("buttonVideo", buttonVideo);
  bind.Field("buttonCollect", buttonCollect).Field("buttonAwesome", buttonAwesome);
  bind.Field("buttonClose", buttonClose).Handler("OnButtonVideoTaped", &UIIdleSeeds::OnButtonVideoTaped);
  bind.Handler("OnButtonCollectSeedsTaped", &UIIdleSeeds::OnButtonCollectSeedsTaped);
}

void UIIdleSeeds::OnEnter() {
  UIBasePanel::OnEnter();
  textIdleSeeds->SetText(idleSeeds->GetStringForShow());
  // Undoes what VideoFinished and SetTappable did in an earlier showing, which can leave buttons
  // hidden or dead.
  for (const auto& button : {buttonVideo, buttonCollect, buttonClose}) button->SetActive(true);
  buttonAwesome->SetActive(false);
  SetTappable(true);
}

void UIIdleSeeds::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  shouldCheckPopUp = false;
}

void UIIdleSeeds::SetTappable(bool tappable) {
  for (const auto& button : {buttonVideo, buttonCollect, buttonAwesome, buttonClose}) {
    button->SetInteractable(tappable);
  }
}

void UIIdleSeeds::OnButtonVideoTaped() {
  PlayEffect("button_taped");
  RequestVideo(kVideoIdleSeeds, "idle_seeds");
}

void UIIdleSeeds::VideoFinished() {
  for (const auto& button : {buttonVideo, buttonCollect, buttonAwesome}) button->SetActive(false);
  Node& amount = textIdleSeeds->GetNode();
  // The doubled text goes in at 0.5 s, when the label is largest, and buttonAwesome appears at 1
  // s, so by the time it can be tapped the label already holds the doubled amount. idleSeeds
  // itself keeps the single amount.
  Sequence(amount)
      .Append(tween::Scale(amount, 1.1f, 0.5f))
      .Call(this, [this] { textIdleSeeds->SetText((*idleSeeds * 2).GetStringForShow()); })
      .Append(tween::Scale(amount, 1, 0.5f))
      .Call(this, [this] { buttonAwesome->SetActive(true); });
}

void UIIdleSeeds::OnButtonCollectSeedsTaped() {
  PlayEffect("button_taped");
  // Without this a second tap could start another Collect and pay the amount twice.
  SetTappable(false);
  // The player gets what the label says, its rounding included.
  StartRoutine(Collect(BigNum(textIdleSeeds->Text()) / kFlyingSeeds));
}

Routine UIIdleSeeds::Collect(BigNum addSeedsCount) {
  for (int seed = 0; seed < kFlyingSeeds; ++seed) {
    FlySeed(addSeedsCount);
    co_await Seconds(kSeedInterval);
  }
  // The seven launches take 7 x 0.06 = 0.42 s, so the panel goes about 0.77 s after the first one,
  // while an icon needs some 1.52 s to land.
  co_await Seconds(0.35f);
  OnCloseAnimationFinshied();
}

// The flight belongs to the counter, since the panel is gone before the seed arrives.
void UIIdleSeeds::FlySeed(BigNum share) {
  SeedCount& counter = SeedCount::Instance();
  Node& seed = Instantiate("IdleSeed", counter.GetSeedIconPos());
  seed.SetName("add_seeds");
  seed.SetWorldPosition(startPos->WorldPosition());
  seed.SetLocalScale(0);
  const Vec3 scatter{RandomRange(-3, 3), RandomRange(-3, 3), 0};
  // The icon grows to 1.5 early in the scatter, then shrinks to 0.7 on its way to local position
  // 0, its parent's origin.
  Sequence(seed)
      .Append(tween::Move(seed, seed.WorldPosition() + scatter, kScatterSeconds).Eased(Ease::Linear))
      .Insert(0, tween::Scale(seed, 1.5f, 0.1333f))
      .Append(tween::MoveLocal(seed, Vec3(0), kFlightSeconds).Eased(Ease::Linear))
      .Join(tween::Scale(seed, 0.7f, kFlightSeconds))
      .Then(counter, [&counter, &seed, share] {
        counter.Receive(share);
        seed.Destroy(kSeedLinger);
      });
}

Routine UIIdleSeeds::ClosePanel() {
  co_await Seconds(1.2f);
  Close();
}

}  // namespace torvane
