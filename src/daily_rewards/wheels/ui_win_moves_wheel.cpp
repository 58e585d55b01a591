/*
 * Runs a spin that costs coins unless a free one is due, and records it in WinMovesWheelModel as
 * the wheel starts. When the wheel stops, the record is cleared and a tool is paid, while
 * Add5Cards only brings up the Play On button. When the panel closes during the turn, the model
 * settles the record instead, so a spin ends in one way or the other.
 */
#include "daily_rewards/wheels/ui_win_moves_wheel.h"

#include <array>

#include "cardtable/game_manager.h"
#include "daily_rewards/feedback.h"
#include "daily_rewards/wheels/win_moves_wheel_model.h"
#include "engine/scene/binder.h"
#include "frame/panels/ui_manager.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

using enum BoosterType;
/// The sectors that can be drawn, which are the first of those on the wheel. Add5Cards is "Play On".
constexpr std::array rewardItems = {Joker,         Add5Cards, ForeseeACard, Add5Cards,
                                    RemoveBarrier, Add5Cards, AllFaceUp};
constexpr int kPlayOnCards = 5;

}  // namespace

TORVANE_COMPONENT(UIWinMovesWheel);

void UIWinMovesWheel::Bind(Binder& bind) {
  WheelPanel::Bind(bind);
  bind.Field("objSpinFree", objSpinFree).Field("objSpinGems", objSpinGems).Field("objPlayOn", objPlayOn);
  bind.Handler("OnButtonPlayOnTaped", &UIWinMovesWheel::OnButtonPlayOnTaped);
}

void UIWinMovesWheel::RefreshContent() {
  ShowPrice();
  objPlayOn->SetActive(false);
}

void UIWinMovesWheel::ShowPrice() {
  const bool isFree = WinMovesWheelModel::Instance().GetNextSpinTime() == 0;
  objSpinFree->SetActive(isFree);
  objSpinGems->SetActive(!isFree);
}

void UIWinMovesWheel::OnButtonSpinTaped() {
  PlayEffect("button_taped");
  // The price follows what the panel shows, so a spin offered as free is not charged even if the
  // model's answer has changed since.
  const bool isFree = objSpinFree->ActiveSelf();
  if (!isFree && !SpendCoinsOrOpenShop(WinMovesWheelModel::spinPrice)) return;
  // Spin gives the drawn index while the wheel still turns; saving the prize now is what lets a
  // spin cut short be settled.
  WinMovesWheelModel::Instance().StartSpin(rewardItems.at(Spin(rewardItems.size())), isFree);
  ShowPrice();
}

void UIWinMovesWheel::OnLeftSpinning(int) {
  if (const auto tool = WinMovesWheelModel::Instance().SettleSpinCutShort()) ShowToolReward(*tool);
}

void UIWinMovesWheel::OnStopped(int rewardId) {
  WinMovesWheelModel::Instance().EndSpin();
  if (rewardItems.at(rewardId) != Add5Cards) return Pay(rewardItems.at(rewardId));
  // Drawn indexes 1, 3 and 5 get here. They skip Pay, whose delayed RefreshContent would hide this
  // button again.
  objPlayOn->SetActive(true);
  PlayEffect("successful");
}

void UIWinMovesWheel::OnButtonPlayOnTaped() {
  // Leaving now would forfeit the spin that is under way.
  if (IsSpinning()) return;
  if (UIBasePanel* offer = UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters)) {
    offer->OnCloseAnimationFinshied();
  }
  PlayEffect("button_taped");
  GameManager& table = GameManager::Instance();
  if (table.IsPlaying()) table.StartRoutine(table.UseTool3(kPlayOnCards, 0, 0));
  OnCloseAnimationFinshied();
}

}  // namespace torvane
