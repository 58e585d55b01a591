/*
 * Runs the spin event from its start to its prize. ShouldShowSpin opens an event through
 * SpinIcon's saved state, and the panel then shows the time left from that same state. A spin
 * takes the coins, draws the sector by weight and only then turns the wheel to it, so the
 * animation shows a result that is already fixed. The prize is handed out when the wheel reports
 * its stop.
 */
#include "daily_rewards/spin/panel_spin.h"

#include <array>

#include "daily_rewards/feedback.h"
#include "daily_rewards/spin/spin_icon.h"
#include "daily_rewards/wheels/prize_wheel.h"
#include "economy/rewards/panel_bonus_get.h"
#include "engine/animation/animator.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr std::array kMilestones = {17, 26, 35, 41, 56, 73, 84, 96, 111, 122, 135, 141, 156, 173, 184, 196};
constexpr int kEventMinutes = 30;
/// In percent, by BoosterType, at every milestone.
constexpr std::array kSectorWeights = {15, 15, 15, 15, 10, 10, 10, 10};
const SavedInt kHasPoppedUp("SpinPanelTip");

constexpr float kOffScreenY = 1200;
constexpr float kSlideTime = 0.5f;

}  // namespace

TORVANE_COMPONENT(PanelSpin);

bool PanelSpin::ShouldShowSpin() {
  for (int row = 0; row < std::ssize(kMilestones); ++row) {
    const int level = kMilestones[row];
    // Skips milestones that are out of reach or already started, so one call starts at most one
    // event. A player at level 30 with none started gets level 17's event first and level 26's on
    // the next call, which sets the single end time anew.
    if (LevelDataManager::Instance().OpenLevelsCount() < level || SpinIcon::GetSpinOpen(level)) continue;
    SpinIcon::SetSpinOpen(level, true);
    SpinIcon::SetSpinEndTime(kEventMinutes);
    // The event is running by now either way; this flag only decides whether the panel is to pop
    // up. It is kept by row, while the started flag is kept by level.
    if (kHasPoppedUp[row].IsSet()) return false;
    kHasPoppedUp[row].SetFlag();
    return true;
  }
  return false;
}

int PanelSpin::SectorOfRoll(int roll) {
  int sector = 0;
  // Takes each sector's weight off the roll until the rest fits: 47 becomes 32, 17, then 2, which
  // is below 15 and wins sector 3. The bound on the sector keeps a roll of 100 or more in the last
  // one.
  while (sector + 1 < std::ssize(kSectorWeights) && roll >= kSectorWeights[sector])
    roll -= kSectorWeights[sector++];
  return sector;
}

void PanelSpin::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("table", table)
      .Field("spinButton", spinButton)
      .Field("priceText", priceText)
      .Field("timer", timer);
  bind.Handler("Spin", &PanelSpin::Spin);
}

void PanelSpin::GetData() {
  PanelBase::GetData();
  ShowTimer();
  Every(1, 1, [this] { ShowTimer(); });
}

void PanelSpin::OnEnter() {
  PanelBase::OnEnter();
  // A wheel still turning from an earlier visit needs its sector, because GetBonus reads it only
  // at the stop.
  if (!table->IsTurning()) bonusIndex = 0;
  // An exit slide may still be moving the panel and would work against the entrance.
  tween::Kill(panel);
  panel->SetLocalPosition({0, kOffScreenY, 0});
  tween::MoveLocalY(panel, 0, kSlideTime);
  priceText->SetText(DataManager::spinPrice);
}

void PanelSpin::OnExit() {
  BottomAds::Instance().Init();
  PlaySound(SoundName::PanelExit);
  tween::Kill(panel);
  tween::Fade(mask, 0, kSlideTime);
  tween::MoveLocalY(panel, kOffScreenY, kSlideTime).Then(this, [this] { Hide(); });
}

void PanelSpin::Spin() {
  PlayClick();
  if (!SpendCoinsOrOpenShop(DataManager::spinPrice)) return;
  SystemPorting::SendStatisticsToAndroid("Spin");
  // Locked until the wheel stops; a second spin meanwhile would take coins again and overwrite the
  // sector the first one is to pay.
  ShowButtonState(false);
  bonusIndex = SectorOfRoll(RandomRange(0, 100));
  table->Glide(bonusIndex, [this] {
    GetBonus();
    ShowButtonState(true);
  });
}

void PanelSpin::ShowTimer() {
  timer->SetText(Utility::GetWatchString(static_cast<float>(SpinIcon::GetSpinTime())));
}

void PanelSpin::ShowButtonState(bool canClick) {
  for (Graphic* graphic : spinButton->GetAllBelow<Graphic>()) Dim(*graphic, !canClick);
  for (Button* button : spinButton->GetAllBelow<Button>()) button->SetEnabled(canClick);
  for (Animator* pulse : spinButton->GetAllBelow<Animator>()) pulse->SetEnabled(canClick);
}

// The sector number is used directly as a BoosterType, so the prizes on the wheel must follow that
// type's order.
void PanelSpin::GetBonus() const {
  BonusVector bonus{};
  bonus.at(ToolSlot(static_cast<BoosterType>(bonusIndex))) = 1;
  PanelBonusGet::Open(bonus);
}

}  // namespace torvane
