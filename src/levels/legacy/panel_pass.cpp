/*
 * Books a passed level and runs the pass panel's buttons. OnEnter resets the panel, picks the
 * share button and reports the end; ShowPiggyBank then decides whether coins will be fed, and
 * Initialize saves the stars, opens the next level if this was the furthest one and starts the
 * star sequence. That sequence reads what the earlier steps stored, so their order matters. Seed
 * videos are paid through a static method that works without the panel.
 */
#include "levels/legacy/panel_pass.h"

#include <algorithm>

#include "cardscreen/hud/ui_counters.h"
#include "cardscreen/panels/panel_level.h"
#include "cardtable/game_manager.h"
#include "daily_rewards/quest/quest_pass_levels_model.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/idle_farm_model.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_keys.h"
#include "frame/widgets/button_state.h"
#include "levels/legacy/seed_video_panels.h"
#include "levels/legacy/ui_map.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

/// Set for good a few passes after a paid share; the plain share button is then no longer offered.
const SavedInt kShareSeed("ShareSeed");
constexpr int kPassesUntilShareSeed = 3;
constexpr int kPaidShareLevel = 10;
/// Each of them offers the paid share anew, once.
constexpr std::array kShareRenewalLevels = {30, 60, 90, 120};

constexpr int kLevelsWithoutVideo = 10;
constexpr int kLevelsWithoutBubble = 8;
constexpr int kEntriesPerBubble = 5;
constexpr int kVideosPerEntry = 2;

// Nothing is counted while ShareGold is unset. At a renewal level that flag is cleared, once per
// level, so that ChooseShareButton offers the paid share again. The count is compared with exactly
// 3, so ShareSeed is set as it reaches that number.
void CountPassSinceShare(int level) {
  if (!saved::kShareGold.IsSet()) return;
  if (std::ranges::count(kShareRenewalLevels, level) > 0 && saved::kShareGold[level].Get() == 0) {
    saved::kShareGold.Set(0);
    saved::kShareGold[level].SetFlag();
  }
  saved::kShareGoldAfter.Add(1);
  if (saved::kShareGoldAfter.Get() == kPassesUntilShareSeed) kShareSeed.SetFlag();
}

void SetAnimated(Animator& animator, bool animated) {
  animator.SetEnabled(animated);
  // Back to full size, since an animator switched off in mid-pulse could leave its node scaled.
  animator.GetNode().SetLocalScale(1);
}

}  // namespace

TORVANE_COMPONENT(PanelPass);

void PanelPass::Bind(Binder& bind) {
  LevelEndPanel::Bind(bind);
  bind.Field("objButtonVideo", objButtonVideo).Field("ojbVideoPopUp", ojbVideoPopUp);
  bind.Field("videoButton", videoButton).Field("videoBonusText", videoBonusText);
  bind.Field("nextButtonAni", nextButtonAni).Field("buttonOK", buttonOK).Field("panelButton", panelButton);
  bind.Field("normalShare", normalShare).Field("goldShare", goldShare);
  bind.Field("star", star).Field("starBgAnimator", starBgAnimator);
  bind.Field("starSlot", starSlot).Field("scoreSlot", scoreSlot);
  bind.Field("normalGo", normalGo).Field("piggyBankGo", piggyBankGo).Field("piggyBankAni", piggyBankAni);
  bind.Field("piggyBankGoldCountText", piggyBankGoldCountText);
  bind.Field("goldEffect", goldEffect).Field("goldText", goldText);
  bind.Field("UFO1", UFO1).Field("UFO2", UFO2).Field("ufoSg", ufoSg).Field("ufoJoker", ufoJoker);
  bind.Handler("OK", &PanelPass::OK).Handler("Next", &PanelPass::Next);
  bind.Handler("Share", &PanelPass::Share).Handler("Video", &PanelPass::Video);
  bind.Handler("UFO1Button", &PanelPass::UFO1Button).Handler("UFO2Button", &PanelPass::UFO2Button);
}

void PanelPass::OnEnter() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  const int openLevels = LevelDataManager::Instance().OpenLevelsCount();
  // Capped at the number of star nodes, since the sequence indexes them by star.
  stars = std::min(GameManager::Instance().currentStarCount, static_cast<int>(star.size()));

  objButtonVideo->SetActive(openLevels > kLevelsWithoutVideo);
  // The counter goes up on every entry, whatever the level; the bubble shows on entries 5, 10, 15
  // and so on, once more than 8 levels are open.
  ojbVideoPopUp->SetActive(++enterTimes % kEntriesPerBubble == 0 && openLevels > kLevelsWithoutBubble);
  watchVideoCount = 0;
  ShowVideoButton(true);
  ButtonOKEnable(true);
  UFO1->SetActive(false);
  UFO2->SetActive(false);

  DataManager::CountPass(level);
  SystemPorting::OpenFullScreenAd();
  PlaySound(SoundName::Pass);
  // Must come before ChooseShareButton: on level 30 it may clear the very flag that the choice
  // reads.
  CountPassSinceShare(level);
  ChooseShareButton(level);
  ReportEnd(SystemPorting::WinStage);

  SlideIn();
  // Settles addPiggyBankGold and isHardLevel, by which the sequence started in Initialize goes.
  ShowPiggyBank();
  Initialize();
  canShowParicle = true;
}

void PanelPass::OnPause() {
  // OnResume is empty, so bursts not yet shown stay off until the panel is entered anew.
  canShowParicle = false;
  LevelEndPanel::OnPause();
}

// Below level 10 the plain button shows. From 10 on it is the paid one while ShareGold is 0, then
// the plain one until ShareSeed is set, and after that neither.
void PanelPass::ChooseShareButton(int level) {
  const bool canPay = level >= kPaidShareLevel;
  const bool pays = canPay && saved::kShareGold.Get() == 0;
  goldShare->SetActive(pays);
  normalShare->SetActive(!pays && !(canPay && kShareSeed.IsSet()));
}

void PanelPass::ShowPiggyBank() {
  addPiggyBankGold = DataManager::ShowPiggyBank();
  normalGo->SetActive(!addPiggyBankGold);
  piggyBankGo->SetActive(addPiggyBankGold);
  isHardLevel = std::ranges::count(DataManager::hardLevel, LevelDataManager::Instance().CurrentLevel()) > 0;
  piggyBankGoldCountText->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
  if (!addPiggyBankGold) return;
  starSlot->SetAnchoredPosition({0, 350});
  scoreSlot->SetAnchoredPosition({0, 0});
}

void PanelPass::Initialize() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  DataManager::SetStageStars(level, stars);
  // Only the furthest open level counts as new: with 12 levels open, passing 12 unlocks 13, while
  // passing 7 again goes no further than its stars.
  if (LevelDataManager::Instance().OpenLevelsCount() <= level) {
    saved::kThougthNewLevel.Add(1);
    auto& quest = QuestPassLevelsModel::Instance();
    quest.SetIndexLevels(quest.IndexLevels() + 1);
    DataManager::SetStageStatus(level + 1, false);
    UIMap::isUnlockLevel = true;
  }

  ShowOnly(star, -1);
  ShowOnly(particle, -1);
  panelButton->SetActive(false);
  buttonOK->SetActive(false);
  StopAllRoutines();
  StartRoutine(ShowStar());
}

void PanelPass::ShowVideoButton(bool canClick) {
  videoReady = canClick;
  SetButtonAvailable(*videoButton, canClick);
  for (Animator* pulse : videoButton->GetNode().GetAllBelow<Animator>()) SetAnimated(*pulse, canClick);
  // One of the two pulses at a time: the video button while it can be used, else the next button.
  SetAnimated(*nextButtonAni, !canClick);
  videoBonusText->SetText(std::to_string(canClick ? kVideoSeeds : 0));
}

void PanelPass::ButtonOKEnable(bool enable) {
  SetButtonAvailable(*buttonOK, enable);
  if (!enable) BottomAds::Instance().Show();
}

void PanelPass::OK() {
  PlayClick();
  ButtonOKEnable(false);
}

void PanelPass::Next() {
  UIMap::isNext = true;
  LevelDataManager& levels = LevelDataManager::Instance();
  levels.SetCurrentLevel(levels.CurrentLevel() + 1);
  PanelLevel::isUseLevelTool->fill(false);
  Close();
}

void PanelPass::Share() {
  PlayClick();
  if (goldShare->ActiveSelf()) {
    // The coins come with the platform side's answer.
    SystemNotify::shareBonusType = 0;
    // Swapped at the tap, so another tap shares without passing through this branch again.
    normalShare->SetActive(true);
    goldShare->SetActive(false);
  }
  SystemPorting::OpenShare();
}

void PanelPass::Video() {
  PlayClick();
  if (!*SystemNotify::isVideoReady || !videoReady) return EnterPanel(PanelType::PassVideoNotReady);
  UI_SeedCount::seedCount = kVideoSeeds;
  AskForVideo(kVideoPassSeeds);
}

void PanelPass::PaySeedVideo() {
  ++*watchVideoCount;
  // After the first video 1 < 2 keeps the button on; the second turns it off. With no panel there,
  // this step is skipped and the seeds are still paid.
  if (PanelPass* passPanel = TryInstance()) passPanel->ShowVideoButton(*watchVideoCount < kVideosPerEntry);

  const int seeds = *UI_SeedCount::seedCount;
  IdleFarmModel& farm = IdleFarmModel::Instance();
  farm.ChangeCash(farm.GetCurrentCashType(), BigNum(static_cast<float>(seeds)));
  PanelGetSeed::seedCount = seeds;
  EnterPanel(PanelType::GetSeed);
}

void PanelPass::UFO1Button() {
  PlayClick();
  UFO1->SetActive(false);
  ShowPiggyBankTip();
}

void PanelPass::UFO2Button() {
  PlayClick();
  UFO2->SetActive(false);
  ShowPiggyBankTip();
}

}  // namespace torvane
