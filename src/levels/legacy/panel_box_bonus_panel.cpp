/*
 * Shows a fixed reward: ShowBonus plays the coins toward this panel's own counter, ShowTool pops
 * up the tools and books them, and then the panel closes together with the one beneath. The Gold
 * instance found on entry is remembered, unless it is the panel's own, and woken again on exit.
 */
#include "levels/legacy/panel_box_bonus_panel.h"

#include "economy/counters/coin_counters.h"
#include "economy/rewards/coin_fountain.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/panels/panel_manager.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kFeedTip("FeedTip");

/// By the number of tools shown, less one.
constexpr float kToolX[4][4] = {{0}, {-80, 80}, {-160, 0, 160}, {-260, -100, 60, 220}};
constexpr float kToolY = 150;
constexpr float kToolScale = 0.6f;
constexpr float kPopTime = 0.5f;

}  // namespace

TORVANE_COMPONENT(PanelBoxBonusPanel);

void PanelBoxBonusPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("gold", gold)
      .Field("bonusGo", bonusGo)
      .Field("count", count)
      .Handler("Exit", &PanelBoxBonusPanel::Exit);
}

void PanelBoxBonusPanel::OnEnter() {
  PlaySound(SoundName::PanelEnter);
  // Entered while its own counter is already the instance, the panel keeps the one it remembered
  // before.
  if (Gold::TryInstance() != gold.Get()) screenGold = Gold::TryInstance();
  SetActive(true);
  for (const auto& tool : bonusGo) tool->SetActive(false);
  StopAllRoutines();
  StartRoutine(ShowBonus());
}

void PanelBoxBonusPanel::OnExit() {
  Hide();
  if (screenGold) screenGold->OnWake();
}

void PanelBoxBonusPanel::Exit() {
  Close();
  // The last entry belongs to the fourth tool; its first payout leaves FeedTip set.
  if (bonus.back() > 0 && kFeedTip.Get() == 0) kFeedTip.SetFlag();
}

Routine PanelBoxBonusPanel::ShowBonus() {
  co_await CoinFountain::Play("BoxCoins", GetNode(), bonus[0], gold);
  co_await ShowTool();
  Exit();
  // Exit has closed this panel; this call closes the one beneath.
  PanelManager::Instance().ExitPanel();
}

Routine PanelBoxBonusPanel::ShowTool() {
  std::vector<Ref<Node>> shown;
  for (int tool = 0; tool < std::ssize(bonusGo); ++tool) {
    // Entry 0 is the coins, so tool 3 reads bonus[4], which is 1.
    const int amount = bonus.at(tool + 1);
    if (amount < 1) continue;
    const Ref<Node> object = shown.emplace_back(bonusGo[tool]);
    object->SetLocalScale(0);
    object->SetLocalPosition({-36.5f, 0, 0});
    object->SetActive(true);
    count.at(tool)->SetText("x" + std::to_string(amount));
    DataManager::ChangeToolCount(tool, amount);
  }
  if (shown.empty()) co_return;

  for (size_t i = 0; i < shown.size(); ++i) {
    // The row follows from how many tools are shown: one goes to x 0, two go to -80 and 80.
    tween::MoveLocal(shown[i], {kToolX[shown.size() - 1][i], kToolY, 0}, kPopTime);
    tween::Scale(shown[i], kToolScale, kPopTime);
  }
  co_await Seconds(kPopTime + 1);
}

}  // namespace torvane
