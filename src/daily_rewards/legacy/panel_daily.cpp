/*
 * Draws the older calendar, redraws it each second while it is open, and pays out the day that is
 * due. RefreshContent takes its state from the model's wait and day index, and leaves the
 * one-based number in `day` for the other methods. A claim is saved at the press, but the gifts
 * and the success message follow once the press animation has had its time.
 */
#include "daily_rewards/legacy/panel_daily.h"

#include <array>

#include "cardscreen/effects/my_tool.h"
#include "daily_rewards/legacy/daily_login_model.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/utility.h"
#include "localization/main_text_ids.h"

namespace torvane {
namespace {

struct Gift {
  BoosterType tool;
  int nameText;
};
constexpr Gift kJoker{BoosterType::Joker, 24};
constexpr Gift kWand{BoosterType::Hammer, 25};
constexpr Gift kForesee{BoosterType::ForeseeACard, 27};
constexpr Gift kRemoveBarrier{BoosterType::RemoveBarrier, 28};
constexpr Gift kUndo{BoosterType::Undo, 29};

struct DayReward {
  UISuccessfullType picture;
  std::vector<Gift> gifts;
};
// Entry 0 is day 1. The model's index runs from 0 to 6, so the table must keep seven entries in
// calendar order.
const std::array kRewards = {
    DayReward{UISuccessfullType::Undo, {kUndo}},
    DayReward{UISuccessfullType::ForeseeACard, {kForesee}},
    DayReward{UISuccessfullType::RemoveBarrier, {kRemoveBarrier}},
    DayReward{UISuccessfullType::Joker, {kJoker}},
    DayReward{UISuccessfullType::Hammer, {kWand}},
    DayReward{UISuccessfullType::JokerUndo, {kJoker, kUndo}},
    DayReward{UISuccessfullType::HammerForeseeACard, {kWand, kForesee}},
};

constexpr float kPressTime = 0.15f;

}  // namespace

TORVANE_COMPONENT(PanelDaily);

void PanelDaily::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("textTimeLeft", textTimeLeft).Field("collectGo", collectGo).Field("waitGo", waitGo);
  bind.Field("slot", slot).Field("lockGo", lockGo).Field("markGo", markGo);
  bind.Field("bonusTextOutline", bonusTextOutline).Field("bonusTextOutlineColor", bonusTextOutlineColor);
  bind.Field("bonus", bonus).Field("bonusPos", bonusPos);
  bind.Handler("ButtonCollect", &PanelDaily::ButtonCollect).Handler("BonusAni", &PanelDaily::BonusAni);
}

void PanelDaily::OnEnter() {
  PanelBase::OnEnter();
  // Lets PulseDueCell start its tween once more for this opening.
  hasStartScale = false;
  RefreshContent();
  // Cancelling first keeps a single repeat going even if the panel is entered twice without being
  // left.
  refresh.Cancel();
  refresh = Every(1, 1, [this] { RefreshContent(); });
}

void PanelDaily::OnExit() {
  PanelBase::OnExit();
  refresh.Cancel();
}

void PanelDaily::RefreshContent() {
  const int wait = DailyLoginModel::Instance().GetNextBonusTime();
  const int today = DailyLoginModel::Instance().BonusIndex();
  day = today + 1;
  // While the calendar is unavailable the wait is negative: the text keeps its last value, and the
  // countdown and the collect button are both hidden.
  if (wait >= 0) textTimeLeft->SetText(Utility::GetFullTimeSting(static_cast<float>(wait)));
  waitGo->SetActive(wait > 0);
  collectGo->SetActive(wait == 0);

  for (int i = 0; i < std::ssize(slot); ++i) {
    // With today = 2 and wait = 0, cells 0 and 1 are claimed, cell 2 is due and the rest are
    // plain. With a wait above 0 no cell is due.
    const bool claimed = i < today;
    const bool due = i == today && wait == 0;
    lockGo.at(i)->SetActive(claimed);
    markGo.at(i)->SetActive(due);
    bonusTextOutline.at(i)->SetOutline(bonusTextOutlineColor.at(claimed ? 1 : 0));
    if (due) {
      PulseDueCell(*slot[i]);
    } else {
      // It may still be pulsing from an opening at which it was due.
      tween::Kill(slot[i]);
      slot[i]->SetLocalScale(1);
    }
  }
}

void PanelDaily::PulseDueCell(Node& cell) {
  cell.MoveToFront();
  // The redraw comes every second and would otherwise restart the pulse from scale 1 each time.
  if (std::exchange(hasStartScale, true)) return;
  tween::Kill(cell);
  cell.SetLocalScale(1);
  tween::Scale(cell, 1.05f, 0.5f).Eased(Ease::Linear).Yoyo();
}

void PanelDaily::ButtonCollect() {
  PlayClick();
  DailyLoginModel& model = DailyLoginModel::Instance();
  if (model.GetNextBonusTime() != 0) return;

  // Read before SaveBonusTime moves the index on, since the callback must pay for the claimed day
  // and not for the next one.
  const int claimedDay = model.BonusIndex() + 1;
  Node& cell = *slot.at(claimedDay - 1);
  tween::Kill(cell);
  tween::Scale(cell, 1, kPressTime);
  // Saved before the gifts are given, so a second press during the delay is checked against the
  // new claim date.
  model.SaveBonusTime();
  // Not a callback of the tween, which a redraw would kill.
  After(kPressTime, [this, claimedDay] {
    Bonus(claimedDay);
    RefreshContent();
    tween::Scale(slot.at(day - 1), 1, kPressTime);
  });
}

void PanelDaily::Bonus(int claimedDay) {
  // Day 6 reads entry 5 and gives a joker and an undo, one of each. The undo has a counter of its
  // own, apart from the tools, and each gift adds its name to the message.
  const DayReward& reward = kRewards.at(claimedDay - 1);
  std::string content = MainText(main_text::kYouHaveGot);
  for (const Gift& gift : reward.gifts) {
    if (gift.tool == BoosterType::Undo) {
      DataManager::ChangeUnDoCount(1);
    } else {
      DataManager::ChangeToolCount(gift.tool, 1);
    }
    content += " 1 " + MainText(gift.nameText);
  }
  ShowSuccess(reward.picture, MainText(main_text::kCongratulations), content);
}

void PanelDaily::BonusAni() {
  const Node& start = *bonus.at(day - 1);
  const Ref<Node> end = bonusPos.at(day - 1);
  Node& token = Instantiate(day == 2 || day == 6 ? "DailyStar" : "DailyParcel", *start.Parent());
  token.SetLocalPosition(start.LocalPosition());
  token.SetLocalScale(1.5f);
  // The trail lights up as the token sets off, because the path below waits the same 0.15 seconds.
  After(0.15f, [trail = Ref(token.Find("Trail"))] { trail->SetActive(true); });

  tween::Scale(token, 1, 0.3f).Delay(0.5f);
  tween::Path(token, MyTool::GetCurve(token.WorldPosition(), end->WorldPosition(), 0.5f, 10, true), 0.6f)
      .Delay(0.15f)
      .Then(this, [end] {
        PlaySound(SoundName::gold_coin_collect);
        Instantiate("particle_add_gold_effect", *end).Destroy(1);
      });
  // The flight ends at 0.15 + 0.6 = 0.75 seconds, so the landing sound and particles start before
  // the token is removed.
  token.Destroy(0.8f);
}

}  // namespace torvane
