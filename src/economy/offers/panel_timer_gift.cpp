/*
 * Opens the timed offers as a row of pages and slides the row sideways. GetData collects and
 * initialises the pages, OnEnter lets each decide whether it is active and counts those, and
 * ScrollGift keeps the index within that count and updates the arrows.
 */
#include "economy/offers/panel_timer_gift.h"

#include "economy/offers/gift_pages.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

/// The GiftType to show first.
const SavedInt kTimerGiftType("TimerGiftType");

constexpr float kPageSpacing = 920;
constexpr float kMoveTime = 0.5f;

}  // namespace

TORVANE_COMPONENT(PanelTimerGift);

void PanelTimerGift::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("scrollRect", scrollRect).Field("last", last).Field("next", next).Field("emptyExit", emptyExit);
  bind.Handler("ScrollGift", &PanelTimerGift::ScrollGift);
}

void PanelTimerGift::GetData() {
  PanelBase::GetData();
  for (PanelGiftBase* page : GetNode().GetAllBelow<PanelGiftBase>()) {
    panelGiftBase.emplace_back(page);
    page->Init();
  }
}

void PanelTimerGift::OnEnter() {
  PlaySound(SoundName::OpenGiftPanel);
  FadeMaskIn(kMoveTime);
  SetActive(true);

  giftIndexMax = 0;
  for (const auto& page : panelGiftBase) {
    // Has to precede the ActiveSelf test below, since the page sets its active state in here.
    page->OnEnter();
    if (Index(page->giftType) == kTimerGiftType.Get()) page->GetNode().MoveToBack();
    if (page->ActiveSelf()) ++giftIndexMax;
  }
  emptyExit->SetActive(giftIndexMax == 0);
  giftIndex = 0;
  scrollRect->SetLocalPosition({0, 0, 0});
  ScrollGift(0);
}

void PanelTimerGift::OnExit() {
  PlaySound(SoundName::PanelExit);
  // Hiding waits for the fade, which leaves the pages half a second for their closing animation.
  tween::Fade(mask, 0, kMoveTime).Then(this, [this] { Hide(); });
  for (const auto& page : panelGiftBase) page->OnExit();
}

void PanelTimerGift::ScrollGift(int value) {
  // With three pages, index 2 plus 1 stays at 2. With none, the upper bound is -1 and wins, which
  // std::clamp would not allow, as its bounds must not cross.
  giftIndex = std::min(std::max(0, giftIndex + value), giftIndexMax - 1);
  // Quick taps would otherwise leave two moves pulling the row to different places.
  tween::Kill(scrollRect);
  tween::MoveLocal(scrollRect, {giftIndex * -kPageSpacing, 0, 0}, kMoveTime);
  last->SetActive(giftIndex > 0);
  next->SetActive(giftIndex < giftIndexMax - 1);
}

}  // namespace torvane
