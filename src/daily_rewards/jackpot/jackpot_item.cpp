/*
 * Keeps the jackpot's entry button and its free-play badge in step with JackpotModle, redrawing on
 * its signals. An item that has a countdown also drives the refill: when the time is up it
 * restarts the period and hands out a play.
 */
#include "daily_rewards/jackpot/jackpot_item.h"

#include "daily_rewards/jackpot/jackpot_modle.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "frame/shortcuts.h"
#include "frame/widgets/countdown.h"

namespace torvane {

TORVANE_COMPONENT(JackpotItem);

void JackpotItem::Bind(Binder& bind) {
  bind.Field("buttonOpen", buttonOpen).Field("objTips", objTips).Optional("textLeftTime", textLeftTime);
  bind.Handler("OnButtonOpenJackpotTaped", &JackpotItem::OnButtonOpenJackpotTaped);
}

void JackpotItem::OnWake() {
  JackpotModle::Instance().OnChangeFreeTimes.Listen(this, &JackpotItem::RefreshContent);
  JackpotModle::Instance().OnPassOneSecond.Listen(this, &JackpotItem::RefreshContent);
}

void JackpotItem::RefreshContent() {
  auto& model = JackpotModle::Instance();
  buttonOpen->SetActive(model.IsValid());
  objTips->SetActive(model.GetFreeCount() > 0);
  if (textLeftTime) RunRefill();
}

void JackpotItem::RunRefill() {
  auto& model = JackpotModle::Instance();
  const int left = model.GetNextJackpotTime();
  // Negative means the jackpot is not on offer or the time cannot be told, so neither the
  // countdown nor the refill is touched.
  if (left < 0) return;
  textLeftTime->GetNode().Parent()->SetActive(left > 0);
  if (left > 0) {
    textLeftTime->Start([&model] { return std::max(model.GetNextJackpotTime(), 0); },
                        [this] { RefreshContent(); });
    return;
  }
  // The period restarts before the play is granted, because ChangeFreeCount raises
  // OnChangeFreeTimes, which leads back here through RefreshContent.
  model.ChangeJackpotTime();
  // Refills do not pile up: a player who still has a play gets none, though the period starts
  // again.
  if (model.GetFreeCount() <= 0) model.ChangeFreeCount(1);
}

void JackpotItem::OnButtonOpenJackpotTaped() {
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UIJackpot);
}

TORVANE_COMPONENT(JackpotTip);

void JackpotTip::Bind(Binder& bind) {
  bind.Field("objTip", objTip);
}

void JackpotTip::OnEnable() {
  JackpotModle::Instance().OnChangeFreeTimes.Listen(this, &JackpotTip::RefreshContent);
  // Catches up with changes made while the badge was disabled and not listening.
  RefreshContent();
}

void JackpotTip::OnDisable() {
  JackpotModle::Instance().OnChangeFreeTimes.Forget(this);
}

void JackpotTip::RefreshContent() {
  objTip->SetActive(JackpotModle::Instance().GetFreeCount() > 0);
}

}  // namespace torvane
