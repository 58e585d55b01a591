/*
 * Offers the free daily spin and pays the booster on which the wheel stops. A tap draws an index
 * into rewardItems, which is also the sector the wheel turns to; on stopping, that prize is paid
 * and the spin time is stamped.
 */
#include "daily_rewards/wheels/ui_daily_booster_wheel.h"

#include <array>

#include "daily_rewards/wheels/daily_booster_wheel_model.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

using enum BoosterType;
/// The sectors that can be drawn, which are the first of those on the wheel.
constexpr std::array rewardItems = {Joker, Hammer, AllFaceUp, ForeseeACard, RemoveBarrier, Undo};

bool IsSpinDue() {
  return DailyBoosterWheelModel::Instance().GetNextSpinTime() == 0;
}

}  // namespace

TORVANE_COMPONENT(UIDailyBoosterWheel);

void UIDailyBoosterWheel::Bind(Binder& bind) {
  WheelPanel::Bind(bind);
  bind.Field("objComeBackLater", objComeBackLater);
}

void UIDailyBoosterWheel::RefreshContent() {
  buttonSpin->SetActive(IsSpinDue());
  objComeBackLater->SetActive(!IsSpinDue());
}

void UIDailyBoosterWheel::OnButtonSpinTaped() {
  // A finished spin leaves the button usable until the delayed refresh hides it; the stamp saved
  // by then makes this refuse a second one.
  if (!IsSpinDue()) return;
  PlayEffect("button_taped");
  Spin(rewardItems.size());
}

void UIDailyBoosterWheel::OnStopped(int rewardId) {
  Pay(rewardItems.at(rewardId));
  DailyBoosterWheelModel::Instance().SaveSpinTime();
  DailyBoosterWheelModel::actionStatusChanged->Raise();
}

}  // namespace torvane
