/*
 * Runs the login calendar's panel and its entry on the home screen. RefreshContent redraws the
 * days from DailyLoginMode on entering, each second and after a press on the claim button. A claim
 * grants the items, announces them and then moves the model on, and the panel closes itself after
 * a delay. DailyItem reads the same wait to decide whether the entry is shown.
 */
#include "daily_rewards/login/ui_daily_login.h"

#include <array>

#include "daily_rewards/feedback.h"
#include "daily_rewards/login/daily_login_mode.h"
#include "economy/rewards/game_items.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/time_manager.h"
#include "frame/utility.h"
#include "frame/widgets/button_state.h"
#include "localization/main_text_ids.h"
#include "localization/multi_language.h"

namespace torvane {
namespace {

using enum GameItem;
/// By day; the last day gives the last two.
constexpr std::array rewardItems = {UnlimitedLives, Boost8,         Boost6, Boost7,
                                    Boost2,         UnlimitedLives, Boost8, Boost3};
// Index 6. This day gives entry 6 and also entry 7, which is why rewardItems is one longer than
// the calendar.
constexpr int kLastDay = DailyLoginMode::kDays - 1;
constexpr float kIconScale = 1.2f;
constexpr float kCloseDelay = 2.5f;

constexpr int kNextRewardText = 10;
constexpr int kComeBackText = 144;

void Announce(GameItem item) {
  // The cast relies on GameItem listing the boosts from Boost1 on in the same order as
  // BoosterType.
  if (item != UnlimitedLives) return ShowToolReward(static_cast<BoosterType>(Index(item) - Index(Boost1)));
  ShowSuccess(UISuccessfullType::UnlimitedLives, MainText(main_text::kCongratulations),
              MainText(main_text::kYouHaveGot) + " 15m " + MainText(main_text::kUnlimitedLives));
}

}  // namespace

TORVANE_COMPONENT(UIDailyLogin);

void UIDailyLogin::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textNext", textNext).Field("buttonClaim", buttonClaim).Field("textDays", textDays);
  bind.Field("objCurrent", objCurrent).Field("objHaveClaim", objHaveClaim).Field("objMasks", objMasks);
  bind.Field("objParcels", objParcels);
  bind.Field("transforGameItemParent", transforGameItemParent).Field("objLastDayParty", objLastDayParty);
  bind.Handler("OnButtonClaimTaped", &UIDailyLogin::OnButtonClaimTaped);
}

void UIDailyLogin::OnEnter() {
  // The effect may still be on from an earlier claim of the last day.
  objLastDayParty->SetActive(false);
  UIBasePanel::OnEnter();
  RefreshContent();
  Every(1, 1, [this] { RefreshContent(); });
}

void UIDailyLogin::OnExit() {
  UIBasePanel::OnExit();
  // Stops the redraw each second and also a close still pending from a claim, which would
  // otherwise fire after the panel has been left.
  CancelAllCalls();
}

void UIDailyLogin::RefreshContent() {
  // The icons are made on the first redraw and kept; later redraws only switch them on and off.
  if (gameItems.empty()) CreateIcons();
  const int wait = DailyLoginMode::Instance().GetNextBonusTime();
  const int today = DailyLoginMode::Instance().BonusIndex();
  const bool due = wait == 0;
  ShowNextReward(wait);
  SetButtonAvailable(*buttonClaim, due);
  for (int day = 0; day < std::ssize(textDays); ++day) {
    textDays[day]->SetText(day + 1);
    MultiLanguage::SetFont(*textDays[day]);
    // With today = 2 and the reward due, days 0 and 1 show as claimed, day 2 as current, and later
    // days as masked parcels. If day 2 must still wait, it loses the current mark and gets the
    // mask.
    objHaveClaim[day]->SetActive(day < today);
    objCurrent[day]->SetActive(day == today && due);
    objMasks[day]->SetActive(day > today || (day == today && !due));
    gameItems[day]->SetActive(day <= today);
    // Today's reward, if it must wait, shows dimmed beneath the mask.
    objParcels[day]->SetActive(day > today);
  }
}

void UIDailyLogin::CreateIcons() {
  // Eight icons for seven days, so transforGameItemParent needs eight entries, the last for the
  // second gift of the final day.
  for (int i = 0; i < std::ssize(rewardItems); ++i) {
    auto& icon = Instantiate<GameItems>("GameItems", *transforGameItemParent.at(i));
    icon.GetNode().SetLocalScale(kIconScale);
    icon.GetNode().SetLocalPosition(Vec3(0));
    icon.SetItem(rewardItems[i]);
    gameItems.push_back(icon);
  }
}

void UIDailyLogin::ShowNextReward(int wait) {
  textNext->SetActive(wait >= 0);
  // Zero takes the second text, and so does a negative wait, but then the label is hidden.
  textNext->SetText(wait > 0
                        ? MainText(kNextRewardText) + " " + Utility::GetWatchString(static_cast<float>(wait))
                        : MainText(kComeBackText));
  MultiLanguage::SetFont(*textNext);
}

void UIDailyLogin::OnButtonClaimTaped() {
  PlayEffect("button_taped");
  auto& model = DailyLoginMode::Instance();
  // When nothing is due the grant is skipped, but the redraw and the delayed close still follow.
  if (model.GetNextBonusTime() == 0) {
    // Read before SaveBonusTime, after which the last day's 6 would already be 0.
    const int day = model.BonusIndex();
    GameItems::AddItem(rewardItems.at(day), 1);
    if (day == kLastDay) {
      GameItems::AddItem(rewardItems.back(), 1);
      ReplayEffect(*objLastDayParty);
      PlayEffect("successful");
    } else {
      Announce(rewardItems.at(day));
    }
    model.SaveBonusTime();
  }
  RefreshContent();
  After(kCloseDelay, [this] { OnCloseButtonTaped(); });
}

TORVANE_COMPONENT(DailyItem);

void DailyItem::Bind(Binder& bind) {
  bind.Field("objContent", objContent).Handler("OnButtonTaped", &DailyItem::OnButtonTaped);
}

void DailyItem::OnWake() {
  // At launch the home screen is there before the server has answered.
  TimeManager::notifyNetworkTimeGot->Listen(this, &DailyItem::RefreshContent);
}

void DailyItem::RefreshContent() {
  // Shown both when a reward is due and while one is awaited; only the negative wait of an
  // unavailable calendar hides it.
  objContent->SetActive(DailyLoginMode::Instance().GetNextBonusTime() >= 0);
}

void DailyItem::OnButtonTaped() {
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UIDailyLogin);
}

}  // namespace torvane
