/*
 * Shows the level's goal in a banner and tells the game when the banner is done. ShowStartTip
 * starts the animation and picks the slot, and the animation then calls back through the two bound
 * handlers, of which OnAnimationFinish notifies the game and hides the banner.
 */
#include "cardtable/widgets/start_tip.h"

#include "cardtable/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "localization/phrase.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {
namespace {

constexpr float kImpatientSpeed = 5;

}  // namespace

TORVANE_COMPONENT(StartTip);

void StartTip::Bind(Binder& bind) {
  bind.Field("animator", animator).Field("normalSlot", normalSlot).Field("comboSlot", comboSlot);
  bind.Field("blueSlot", blueSlot).Field("comboText", comboText);
  bind.Handler("ShowTarget", &StartTip::ShowLanguage)
      .Handler("OnAnimationFinish", &StartTip::OnAnimationFinish);
}

void StartTip::ShowStartTip() {
  const GameManager& table = GameManager::Instance();
  SetActive(true);
  // A press during an earlier showing may have left the animator at the fast speed.
  animator->SetSpeed(1);
  animator->SetTrigger("show");
  // Blue cards come before a run target: 3 blue cards and a target of 5 show blueSlot alone, while
  // 0 and 5 show comboSlot.
  normalSlot->SetActive(table.blueCardCount <= 0 && table.targetCombo <= 0);
  comboSlot->SetActive(table.blueCardCount == 0 && table.targetCombo > 0);
  blueSlot->SetActive(table.blueCardCount > 0);
  ShowLanguage();
}

void StartTip::OnFrame() {
  if (Input::Current().WentDown()) animator->SetSpeed(kImpatientSpeed);
}

void StartTip::ShowLanguage() {
  comboText->SetText(RunTargetText());
}

std::string StartTip::RunTargetText() {
  return Phrase("run_target", GameManager::Instance().targetCombo);
}

void StartTip::OnAnimationFinish() {
  GameManager::Instance().NotifyStartTipFinish();
  BottomAds::Instance().Hide();
  Hide();
}

}  // namespace torvane
