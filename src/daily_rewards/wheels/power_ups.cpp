/*
 * Leads from a home screen icon to a panel whose row opens the daily wheel. Icon and row keep no
 * state of their own: both listen to DailyBoosterWheelModel and read the wait afresh at each
 * refresh. That wait has three cases, negative for unavailable, 0 for due and positive for a
 * countdown.
 */
#include "daily_rewards/wheels/power_ups.h"

#include "daily_rewards/wheels/daily_booster_wheel_model.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/time_manager.h"
#include "frame/widgets/button_state.h"
#include "frame/widgets/countdown.h"

namespace torvane {
namespace {

constexpr int kOpenText = 7;
constexpr int kComeBackText = 32;
constexpr int kSpinText = 33;
constexpr int kInvitationText = 34;

const DailyBoosterWheelModel& Model() {
  return DailyBoosterWheelModel::Instance();
}

}  // namespace

TORVANE_COMPONENT(PowerUpsItem);

void PowerUpsItem::Bind(Binder& bind) {
  bind.Field("objContent", objContent).Field("objTips", objTips);
  bind.Handler("OnButtonTaped", &PowerUpsItem::OnButtonTaped);
}

void PowerUpsItem::OnWake() {
  DailyBoosterWheelModel::actionStatusChanged->Listen(this, &PowerUpsItem::RefreshContent);
  // The wheel is not valid before network time is known, and the model gives no signal while
  // unavailable, so the icon listens for the time's arrival as well.
  TimeManager::notifyNetworkTimeGot->Listen(this, &PowerUpsItem::RefreshContent);
}

void PowerUpsItem::RefreshContent() {
  objContent->SetActive(Model().IsValid());
  // Compares with exactly 0, as a negative wait means unavailable, not overdue.
  objTips->SetActive(Model().GetNextSpinTime() == 0);
}

void PowerUpsItem::OnButtonTaped() {
  PlayClick();
  OpenPanel(UIPanelType::UIPowerUps);
}

TORVANE_COMPONENT(UIPowerUps);

TORVANE_COMPONENT(DailyBoosterWheelItem);

void DailyBoosterWheelItem::Bind(Binder& bind) {
  bind.Field("objContent", objContent)
      .Field("textDescription", textDescription)
      .Field("textButton", textButton);
  bind.Field("textLeftTime", textLeftTime).Field("buttonOpen", buttonOpen).Field("objTips", objTips);
  bind.Handler("OnButtonOpenTaped", &DailyBoosterWheelItem::OnButtonOpenTaped);
}

void DailyBoosterWheelItem::OnWake() {
  DailyBoosterWheelModel::actionStatusChanged->Listen(this, &DailyBoosterWheelItem::RefreshContent);
}

void DailyBoosterWheelItem::RefreshContent() {
  objContent->SetActive(Model().IsValid());
  const int left = Model().GetNextSpinTime();
  // Without a known wait there is nothing to tell, so texts and button stay as they were.
  if (left < 0) return;
  const bool due = left == 0;
  textButton->SetText(MainText(due ? kSpinText : kOpenText));
  textDescription->SetText(MainText(due ? kInvitationText : kComeBackText));
  SetButtonAvailable(*buttonOpen, due);
  objTips->SetActive(due);
  textLeftTime->GetNode().Parent()->SetActive(!due);
  if (due) return;
  // The source is read anew each time instead of counting down a copy. It is clamped because the
  // wait can turn negative while the countdown runs. The second callback redraws the row, which
  // then finds the spin due.
  textLeftTime->Start([] { return std::max(Model().GetNextSpinTime(), 0); }, [this] { RefreshContent(); });
}

void DailyBoosterWheelItem::OnButtonOpenTaped() {
  PlayEffect("button_taped");
  // Opening the wheel saves no spin time, so the row stays due until the model is stamped.
  OpenPanel(UIPanelType::UIDailyBoosterWheel);
}

}  // namespace torvane
