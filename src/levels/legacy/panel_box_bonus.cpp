/*
 * Opens the current box of the path map and pays its contents when the panel closes. OpenBox works
 * out the reward, marks the box collected and parks the reward in a member, while OpenAni plays
 * the opening and then shows the claim button. OnExit hands the parked reward to a routine on
 * PanelManager, so claiming and plain closing pay alike. That member also tells an opened box from
 * a closed one.
 */
#include "levels/legacy/panel_box_bonus.h"

#include <algorithm>

#include "economy/rewards/coin_fountain.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "frame/panels/panel_manager.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/legacy/box_info_panels.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_notify.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

constexpr int kFirstBoxCoins = 30;
constexpr int kCoinsMorePerBox = 5;
constexpr std::array kBoxTools = {BoosterType::Undo, BoosterType::Joker, BoosterType::Add5Cards,
                                  BoosterType::Hammer};
constexpr float kClaimDelay = 0.5f;

// The coins grow by 5 a box and the tools take turns: box 6 gives 30 + 5 * 6 = 60 coins and, as 6
// % 4 is 2, one Add5Cards. Clamping keeps the tool's index from going negative.
BonusVector RewardOf(int box) {
  box = std::clamp(box, 0, kLevelCount);
  BonusVector bonus{};
  bonus[kCoinSlot] = kFirstBoxCoins + kCoinsMorePerBox * box;
  bonus[ToolSlot(kBoxTools[box % kBoxTools.size()])] = 1;
  return bonus;
}

}  // namespace

TORVANE_COMPONENT(PanelBoxBonus);

void PanelBoxBonus::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("skeletonGraphic", skeletonGraphic)
      .Field("skeletonGraphic1", skeletonGraphic1)
      .Field("slot", slot);
  bind.Field("exitButton", exitButton).Field("goldButton", goldButton).Field("videoButton", videoButton);
  bind.Field("claimButton", claimButton).Handler("ExitPanel", &PanelBoxBonus::Close);
  bind.Handler("OpenBox", &PanelBoxBonus::OpenBox).Handler("Claim", &PanelBoxBonus::Claim);
  bind.Handler("ButtonVideo", &PanelBoxBonus::ButtonVideo);
}

void PanelBoxBonus::OnEnter() {
  PanelBase::OnEnter();
  BottomAds::Instance().Hide();
  // Entered again while it stood open, it keeps what it owes.
  if (reward) return;
  // An OpenAni from an earlier visit could otherwise bring up the claim button over a closed box.
  StopAllRoutines();
  for (const auto& box : {skeletonGraphic, skeletonGraphic1}) {
    box->SetActive(box == skeletonGraphic);
    box->Play("close", true);
  }
  for (const auto& part : {exitButton, goldButton, videoButton}) part->SetActive(true);
  for (const auto& part : {slot, claimButton}) part->SetActive(false);
}

void PanelBoxBonus::OnExit() {
  PanelBase::OnExit();
  skeletonGraphic->SetActive(false);
  skeletonGraphic1->SetActive(false);
  // The exchange empties the member as it reads it, so a second exit pays nothing.
  if (reward) PanelManager::Instance().StartRoutine(GetBonus(*std::exchange(reward, std::nullopt)));
}

void PanelBoxBonus::ButtonVideo() {
  PlayClick();
  if (!VideoOffered()) return EnterPanel(PanelType::PassVideoNotReady);
  RequestVideo(kVideoLevelChest, std::to_string(kVideoLevelChest));
}

void PanelBoxBonus::OpenBox() {
  // A second tap must not replace a reward that is still owed.
  if (reward) return;
  const int box = DataManager::GetLevelBoxIndex();
  reward = RewardOf(box);
  DataManager::SetLevelBoxCollected(box, true);
  DataManager::SetLevelBoxTime(0);
  OnOpenBox->Raise();
  StartRoutine(OpenAni());
}

Routine PanelBoxBonus::OpenAni() {
  PlaySound(SoundName::BoxOpen);
  skeletonGraphic->Play("oppen1", false);
  skeletonGraphic->Queue("box", true);
  co_await Seconds(kClaimDelay);
  claimButton->SetActive(true);
}

Routine PanelBoxBonus::GetBonus(BonusVector bonus) {
  PanelBoxAgain::boxType = PanelBoxAgain::kPathBox;
  PanelBoxAgain::openBoxAgain = *SystemNotify::isVideoReady;
  co_await CoinFountain::PayBonus("BoxCoins", bonus);
}

}  // namespace torvane
