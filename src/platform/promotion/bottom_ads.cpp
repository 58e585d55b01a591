#include "platform/promotion/bottom_ads.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/time/frame_time.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"
#include "frame/state/saved_keys.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/promotion_widgets.h"

namespace torvane {

TORVANE_COMPONENT(BottomAds);

namespace {

bool PastFirstLevels() {
  constexpr int kLevelsSpared = 2;
  return LevelDataManager::Instance().OpenLevelsCount() > kLevelsSpared;
}

}  // namespace

void BottomAds::Bind(Binder& bind) {
  bind.Field("animator", animator).Field("iconAd", iconAd);
}

void BottomAds::Show() {
  if (saved::kHaveBoughtGold.Get() == 0) ShowOur();
}

void BottomAds::ShowOur() {
  if (!PastFirstLevels()) return;
  iconAd->RefreshContent();
  status = kShown;
}

void BottomAds::HideOur() {
  status = PastFirstLevels() ? kHidden : kNeutral;
}

void BottomAds::Init() {
  status = kNeutral;
}

void BottomAds::OnLayout() {
  // Looking for room walks the whole scene.
  constexpr int kFramesBetweenLooks = 4;
  // Room that lasts no longer than a switch between screens takes, or a banner, would only flash the bar
  // past.
  constexpr double kSettleSeconds = 0.5;
  if (status != kShown) {
    roomSince = -1;
    return animator->SetInteger("status", status);
  }
  if (FrameNumber() % kFramesBetweenLooks != 0) return;
  if (!HasRoom()) {
    roomSince = -1;
  } else if (roomSince < 0) {
    roomSince = RunTime();
  }
  const bool settled = roomSince >= 0 && RunTime() - roomSince >= kSettleSeconds;
  animator->SetInteger("status", settled ? kShown : kNeutral);
}

bool BottomAds::HasRoom() const {
  // A dialog's shadow and bounce reach beyond its rectangle.
  constexpr float kClearanceShare = 0.2f;
  Rect place = GetNode().WorldBounds();
  place.max.y += kClearanceShare * place.Size().y;
  for (const DrawItem& item : TappablesInOrder()) {
    if ((item.graphic && !item.graphic->CatchesTaps()) || item.node->IsWithin(GetNode())) continue;
    const Rect area = item.node->WorldBounds().Intersection(item.clip);
    if (area.Empty() || !area.Overlaps(place)) continue;
    // A mask that fills the screen dims the bar with the rest; anything else is a control, dimmed or not, or
    // a dialog, which the bar must not hide nor be hidden by.
    const bool fillsScreen = area.Contains(place.Centre()) && area.Contains(-place.Centre());
    if (!fillsScreen || TargetOf(item.node)) return false;
  }
  return true;
}

}  // namespace torvane
