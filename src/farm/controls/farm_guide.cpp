/*
 * Runs the farm's tutorial from four saved flags: CheckGuide picks the due step, ShowStep presents
 * it, and the SetFinish methods slide it out and record it. The steps share one text panel, one
 * finger and one lifted control, so a new step takes these over from the last. Closing the land
 * step sets the ready flag that the sickle step needs, while the shovel step starts only when
 * ShowUseShove is called.
 */
#include "farm/controls/farm_guide.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/boosters/booster_widgets.h"
#include "farm/lands/farm_land.h"
#include "farm/lands/farm_land_items.h"
#include "frame/mascot/guide_hands.h"
#include "frame/state/saved_int.h"
#include "localization/lang_if.h"

namespace torvane {
namespace {

const SavedInt kFirstOpen("guide_first_open");
const SavedInt kSickleReady("guide_use_sickle_ready");
const SavedInt kSickleUsed("guide_use_sickle");
const SavedInt kShovelUsed("guide_use_shovel");

constexpr int kWelcomeText = 1;
constexpr int kSickleText = 3;
constexpr int kShovelText = 4;
constexpr float kSlideSeconds = 0.33f;

/// Null until the lands are made.
Canvas* FirstLand() {
  const FarmLandItems* farm = FarmLandItems::TryInstance();
  return farm && !farm->farmLands.empty() ? farm->farmLands.front()->GetNode().Get<Canvas>() : nullptr;
}

}  // namespace

TORVANE_COMPONENT(FarmGuide);

void FarmGuide::Bind(Binder& bind) {
  bind.Field("transformContent", transformContent).Field("transformFinger", transformFinger);
  bind.Field("textContent", textContent).Field("transformSkeletonParent", transformSkeletonParent);
  bind.Field("transformUseSickle", transformUseSickle).Field("transformUseShovel", transformUseShovel);
}

void FarmGuide::CheckGuide() {
  const bool landDue = !FinishFirstOpen() && FirstLand();
  // The first condition needs the first-open flag unset and this one needs it set, so at most one
  // step is shown below. The shovel step counts for neither: a check made while it shows switches
  // the guide's node off unless the sickle is due.
  const bool sickleDue = FinishFirstOpen() && IsReadyUseSickle() && !FinishUseSickle();
  GetNode().Need<Image>().SetEnabled(landDue || sickleDue);
  SetActive(landDue || sickleDue);
  if (landDue) ShowFirstOpen();
  if (sickleDue) ShowUseSickle();
  if (auto* boosters = ButtonFarmBooster::TryInstance()) boosters->RefreshContent();
}

void FarmGuide::ShowFirstOpen() {
  if (Canvas* land = FirstLand()) ShowStep(kWelcomeText, *land, 60, 100).Eased(Ease::OutBack);
}

void FarmGuide::ShowUseSickle() {
  ShowStep(kSickleText, *transformUseSickle, 100, -20);
}

void FarmGuide::ShowUseShove() {
  ShowStep(kShovelText, *transformUseShovel, 100, -20);
}

Tween FarmGuide::ShowStep(int textId, Canvas& control, float fingerY, float panelY) {
  textContent->SetText(LangIF::GetLanguageStringById(textId));
  // The shovel step may come while the sickle step shows, or the other way round: one control stands out.
  if (lifted && lifted.Get() != &control) lifted->SetLayer(SortingLayer::Default);
  lifted = control;
  control.SetLayer(SortingLayer::Tip);
  // The finger becomes a child of the control before it is placed, since fingerY is measured from
  // the control. It stays hidden until the panel has slid in.
  transformFinger->SetParent(control.GetNode());
  transformFinger->SetLocalPosition({0, fingerY, 0});
  transformFinger->SetActive(false);
  if (auto* hand = PublicSkeleton::TryInstance()) hand->ChangeParent(*transformSkeletonParent);
  // Every slide moves transformContent, so an earlier opening must stop before the next one
  // starts.
  opening.Kill();
  opening = tween::MoveLocalY(transformContent, panelY, kSlideSeconds);
  return opening.Then(this, [this] { transformFinger->SetActive(true); });
}

Tween FarmGuide::CloseStep(Canvas& control, Node& fingerRest, float panelY) {
  opening.Kill();
  control.SetLayer(SortingLayer::Default);
  // Another step may have lifted a different control meanwhile; that one must stay recorded so
  // that ShowStep can lower it later.
  if (lifted.Get() == &control) lifted = nullptr;
  transformFinger->SetParent(fingerRest);
  transformFinger->SetActive(false);
  return tween::MoveLocalY(transformContent, panelY, kSlideSeconds);
}

void FarmGuide::CloseToolStep(Canvas& control) {
  // The panel may be waiting above the screen, and would cross it on its way down.
  const bool parkedAbove = transformContent->LocalPosition().y > 1000;
  // The land step leaves the panel at 1500, so a tool step finished then keeps it there; a tool
  // step shown at -20 leaves through -500.
  CloseStep(control, GetNode(), parkedAbove ? 1500 : -500).Then(this, [this] { CheckGuide(); });
}

bool FarmGuide::FinishFirstOpen() {
  return kFirstOpen.IsSet();
}

bool FarmGuide::IsReadyUseSickle() {
  return kSickleReady.IsSet();
}

bool FarmGuide::FinishUseSickle() {
  return kSickleUsed.IsSet();
}

bool FarmGuide::FinishUseShovel() {
  return kShovelUsed.IsSet();
}

void FarmGuide::SetFinishFirstOpen(bool value) {
  // Worked out before the flag is written, because afterwards the step would look finished
  // already. A repeated true, or a call before the first land exists, just stores the flag, with
  // no slide and no sickle step to follow.
  const bool closes = value && !FinishFirstOpen() && FirstLand();
  kFirstOpen.SetFlag(value);
  if (!closes) return;
  CloseStep(*FirstLand(), *transformContent, 1500).Then(this, [this] {
    // In this order the sickle step waits for the next visit, when there is something to harvest.
    CheckGuide();
    SetIsReadyUseSickle(true);
  });
}

void FarmGuide::SetIsReadyUseSickle(bool value) {
  kSickleReady.SetFlag(value);
}

void FarmGuide::SetFinishUseSickle(bool value) {
  // Tested before the flag changes, so only the first use slides the panel. The slide takes 0.33
  // s, so CheckGuide at its end finds the flag set and does not show the sickle step again.
  if (value && !FinishUseSickle()) CloseToolStep(*transformUseSickle);
  kSickleUsed.SetFlag(value);
}

void FarmGuide::SetFinishUseShovel(bool value) {
  if (value && !FinishUseShovel()) CloseToolStep(*transformUseShovel);
  kShovelUsed.SetFlag(value);
}

}  // namespace torvane
