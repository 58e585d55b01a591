/*
 * Runs the screen shown after a passed level: entering it pays the rewards, records the result and
 * sets up what the player sees. Seeds and gold cards are paid on entry, before a button is tapped.
 * The double button only requests a video; VideoFinished then pays the same amounts a second time
 * and rewrites the labels with the doubled totals. Continuing and returning to the map both leave
 * through OnButtonToMapTaped, but continuing first moves the current level on.
 */
#include "cardscreen/panels/ui_complete.h"

#include <fmt/core.h>

#include <algorithm>

#include "cardscreen/hud/ui_counters.h"
#include "cardscreen/hud/ui_tool_in_play.h"
#include "cardscreen/panels/level_title.h"
#include "cardtable/game_manager.h"
#include "cardtable/widgets/game_temp_seeds.h"
#include "daily_rewards/quest/quest_pass_levels_model.h"
#include "daily_rewards/tasks/daily_task.h"
#include "economy/counters/card_gold.h"
#include "economy/piggy/piggy_widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/idle_farm_model.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/widgets/button_state.h"
#include "frame/widgets/score_add.h"
#include "levels/home/menu.h"
#include "levels/level_data_manager.h"
#include "localization/main_text_ids.h"
#include "localization/multi_language.h"
#include "platform/ab_test.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

constexpr std::array kRateLevels = {3, 7, 12, 21, 35, 45, 54, 80};
constexpr int kFirstLevelWithoutIntro = 20;
/// Until more levels are reached, the only way on is the next level.
constexpr int kGuidedLevels = 5;
constexpr int kBonusDoubledText = 205;

void CountForDailyTask() {
  // The quest index moves only while the daily task is counting, so both advance together or not
  // at all.
  if (!kPassLevelsTask.IsCounting()) return;
  kPassLevelsTask.counter.Add(1);
  auto& quest = QuestPassLevelsModel::Instance();
  quest.SetIndexLevels(quest.IndexLevels() + 1);
}

/// A tool is free to use only until the first pass after its unlock.
void EndToolTrials() {
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (!DataManager::IsToolLocked(tool) && UI_ToolInPlay::IsUnlimited(tool)) UI_ToolInPlay::Setlimited(tool);
  }
}

BigNum LevelSeeds() {
  // Without a tally the result is a default BigNum, so callers need no null check. With doubling
  // on, a tally of 40 yields 80.
  const GameTempSeeds* tally = GameTempSeeds::TryInstance();
  return tally ? tally->tempSeedCount * (UI_SeedCount::VideoDouble() ? 2.0f : 1.0f) : BigNum();
}

}  // namespace

TORVANE_COMPONENT(UIComplete);

void UIComplete::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textLevel", textLevel).Field("textScore", textScore).Field("stars", stars);
  bind.Field("objScore", objScore).Field("objSeeds", objSeeds).Field("objClose", objClose);
  bind.Field("textCardCount", textCardCount).Field("textSeedCount", textSeedCount);
  bind.Field("objVideo", objVideo).Field("objNormal", objNormal).Field("buttonDouble", buttonDouble);
  bind.Field("skeletonGraphic", skeletonGraphic).Field("objEffect", objEffect);
  bind.Field("piggyBankContent", piggyBankContent);
  bind.Handler("OnButtonContinueTaped", &UIComplete::OnButtonContinueTaped)
      .Handler("OnButtonToMapTaped", &UIComplete::OnButtonToMapTaped)
      .Handler("OnButtonShareTaped", &UIComplete::OnButtonShareTaped)
      .Handler("OnButtonVideoDoubleTaped", &UIComplete::OnButtonVideoDoubleTaped);
}

void UIComplete::OnEnter() {
  UIBasePanel::OnEnter();
  const LevelDataManager& levels = LevelDataManager::Instance();
  const int level = levels.CurrentLevel();

  PlayMascotIntro(level);
  PlayEffect("pass");
  CountForDailyTask();
  BookSeeds(level);
  // A tap on an earlier entry may have left the double button switched off, so each entry has to
  // switch it on again.
  EnableDoubling(true);
  DataManager::CountPass(level);

  ShowLevelTitle(*textLevel);
  ScoreAdd::Instance().StartAdding(textScore, levels.CurrentScore());
  MultiLanguage::SetFont(*textScore);
  ShowStars(level);

  AskForRatingOrAd(level);
  SystemPorting::WinStage(level);
  DataManager::SetStageStars(level, GameManager::Instance().currentStarCount);
  PayGoldCards(1);
  objClose->SetActive(levels.OpenLevelsCount() > kGuidedLevels);
  EndToolTrials();
  objEffect->SetActive(true);
}

void UIComplete::OnExit() {
  // The rating prompt is scheduled a second ahead; without this it could open after the player has
  // left the panel.
  pendingRateUs.Cancel();
  UIBasePanel::OnExit();
}

void UIComplete::PlayMascotIntro(int level) {
  if (level >= kFirstLevelWithoutIntro) return;
  const int group = ABTest::GetTestParam(kWinAnimationTest);
  SystemPorting::OnEvent(kWinAnimationTest, fmt::format("init_{}_r", group));
  // Group 1 gets smile3 at each level; the other groups cycle through four, so level 6 plays
  // smile3 (6 % 4 + 1) and level 8 plays smile1.
  skeletonGraphic->Play(fmt::format("smile{}", group == 1 ? 3 : level % 4 + 1), true);
}

void UIComplete::BookSeeds(int level) {
  const bool farmIsOpen = level >= IdleFarmModel::OpenLevel;
  objSeeds->SetActive(farmIsOpen);
  objScore->SetActive(!farmIsOpen);
  if (farmIsOpen) PaySeeds(1);

  const bool offersVideo = farmIsOpen && *SystemNotify::isVideoReady;
  objVideo->SetActive(offersVideo);
  objNormal->SetActive(!offersVideo);
}

void UIComplete::PaySeeds(int times) {
  IdleFarmModel& farm = IdleFarmModel::Instance();
  // With 40 seeds, entry adds 40 and shows 40; after the video another 40 is added and 80 is
  // shown, which is the total. Multiplying the payment by `times` as well would pay 120.
  farm.ChangeCash(farm.GetCurrentCashType(), LevelSeeds());
  textSeedCount->SetText((LevelSeeds() * static_cast<float>(times)).GetStringForShow());
}

void UIComplete::PayGoldCards(int times) {
  // The collected count is read but not cleared here, as the second payment after a video needs it
  // again.
  const int cards = *CardGold::collectCardCount;
  CardGold::SetCount(SaturatingAdd(CardGold::Count(), cards));
  textCardCount->SetText(fmt::format("+{}", cards * times));
}

void UIComplete::ShowStars(int level) {
  // The star bar saves a star only when it lands, which the last points may have left too late.
  LevelDataManager& levels = LevelDataManager::Instance();
  levels.SetLevelStarCount(level, GameManager::Instance().currentStarCount);

  // The stars shown come from the stored count, read back after the write, so the order of these
  // two calls matters.
  const int best = levels.GetLevelStarCount(level);
  piggyBankContent->BankStars(best);
  // Stars count from 1 but their nodes from 0. The sounds start at about 0.33, 0.83 and 1.33
  // seconds for stars 1 to 3.
  for (int star = 1; star <= std::ssize(stars); ++star) {
    stars[star - 1]->SetActive(star <= best);
    // As they land in the "complete_stars" animation.
    if (star <= best) StartRoutine(DelayPlayStarSound(star, static_cast<float>(star) / 2 - 1.0f / 6));
  }
}

Routine UIComplete::DelayPlayStarSound(int starSoundIdx, float delayTime) {
  co_await Seconds(delayTime);
  PlayEffect(fmt::format("pass_star{}", starSoundIdx));
  piggyBankContent->TryAddCoinsToPiggy(starSoundIdx - 1);
  tween::Shake(GetNode(), {30, 30, 0}, 0.15f, 50, 90);
  // Only enrols the player in the test.
  if (starSoundIdx == 3) ABTest::GetTestParam("test_win_effect");
}

void UIComplete::AskForRatingOrAd(int level) {
  // On a listed level the rating prompt replaces the ad: level 7 schedules the prompt, level 8
  // goes straight to the ad call.
  if (std::ranges::find(kRateLevels, level) != kRateLevels.end()) {
    pendingRateUs = After(1, [] { EnterPanel(PanelType::UIRateUS); });
  } else {
    SystemPorting::OpenBigAd();
  }
}

void UIComplete::EnableDoubling(bool enabled) {
  SetButtonAvailable(*buttonDouble, enabled);
  buttonDouble->GetNode().Need<Animator>().SetEnabled(enabled);
}

void UIComplete::OnButtonContinueTaped() {
  LevelDataManager& levels = LevelDataManager::Instance();
  // Both the level and the next action have to be set before OnButtonToMapTaped, which starts the
  // scene change.
  levels.SetCurrentLevel(levels.CurrentLevel() + 1);
  Menu::nextAction = LevelNextAction::PopUpPlayPanel;
  OnButtonToMapTaped();
}

void UIComplete::OnButtonToMapTaped() {
  PlayEffect("button_taped");
  OnCloseAnimationFinshied();
  SceneMngr::Instance().GotoSceneLevel();
}

void UIComplete::OnButtonShareTaped() {
  PlayEffect("button_taped");
  SystemPorting::OpenShare();
}

void UIComplete::OnButtonVideoDoubleTaped() {
  PlayEffect("button_taped");
  // Switched off before the request, so a second tap can't ask for another video and another
  // payout.
  EnableDoubling(false);
  RequestVideo(kVideoCompleteDouble, "complete_double_bonus");
}

void UIComplete::VideoFinished() {
  PayGoldCards(2);
  PaySeeds(2);
  ShowSuccess(UISuccessfullType::GoldCardSeeds, MainText(main_text::kCongratulations),
              MainText(kBonusDoubledText));
}

}  // namespace torvane
