/*
 * Pays for a finished video. The answer itself does not say what was watched, so
 * NotifyVideoWatched takes the kind last stored in videoBonusType and PayVideo chooses the payment
 * by it. Some kinds pay at once, others open a bonus panel or call back the panel that asked, if
 * it still exists. Afterwards a copy of the settings is requested and the kind is reported.
 */
#include <array>

#include "cardscreen/game_ui_manager.h"
#include "cardscreen/hud/ui_counters.h"
#include "cardscreen/hud/ui_save_area.h"
#include "cardscreen/panels/panel_continue.h"
#include "cardscreen/panels/panel_level.h"
#include "cardscreen/panels/ui_complete.h"
#include "daily_rewards/jackpot/jackpot_modle.h"
#include "economy/rewards/panel_bonus_get.h"
#include "economy/tools/booster_model.h"
#include "economy/tools/panel_tool_unlock.h"
#include "engine/app.h"
#include "engine/scene/node.h"
#include "engine/storage/settings_store.h"
#include "farm/panels/ui_idle_seeds.h"
#include "farm/rain/ui_make_it_rain.h"
#include "frame/panels/panel_manager.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_keys.h"
#include "levels/legacy/panel_fail.h"
#include "levels/legacy/panel_pass.h"
#include "levels/level_data_manager.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "platform/video/rewarded_video.h"
#include "platform/video/video_panels.h"

namespace torvane {
namespace {

const SavedInt kFlyVideoBonus("FlyVideoBonus");

constexpr int kFreeCoins = 5;
constexpr std::array kFirstRandomCoins = {15, 18, 12, 7, 10, 9, 15};
constexpr int kFirstBoosterText = 26;
/// The entry of the jackpot's prize amounts that holds its boosters.
constexpr int kBoosterPrize = 3;

void PayFreeCoins() {
  // The count is still that of the videos before this one, so the day's last video pays a joker in
  // place of coins. That branch also leaves out VideoAgain, the panel that offers another video.
  if (DataManager::GetVideoCount() == DataManager::kVideosPerDay - 1) {
    PanelBonusGet::Open(BonusOf(ToolSlot(BoosterType::Joker), 1));
    SystemPorting::OnReward("video1_joker", 1);
  } else {
    DataManager::ChangeGoldCount(kFreeCoins);
    EnterPanel(PanelType::VideoAgain);
    SystemPorting::OnReward("video1_coins", kFreeCoins);
  }
  DataManager::ChangeVideoCount(1);
}

void PayRandomCoins() {
  const int count = FreeCoinsAndBoosters::WatchRandomCount();
  // Counts 0 to 6 take the fixed amounts, so the first video pays 15 and the second 18; from 7 on
  // the amount is random. The test for a negative count keeps a bad saved value from indexing the
  // array.
  const bool scripted = count >= 0 && count < std::ssize(kFirstRandomCoins);
  const int coins = scripted ? kFirstRandomCoins[count] : RandomRange(3, 11);
  SystemPorting::OnReward("video2_coins", coins);
  DataManager::ChangeGoldCount(coins);
  ShowCoinReward(coins);
  // Saturating, so a very high count stays at the top and does not overflow.
  FreeCoinsAndBoosters::SetWatchRandomCount(SaturatingAdd(count, 1));
}

void PayBooster(int row) {
  // Relies on BoosterType listing these boosters in the same order as the video kinds. Kind 23
  // gives row 1, hence the booster one after AllFaceUp and text 27.
  const auto tool = static_cast<BoosterType>(Index(BoosterType::AllFaceUp) + row);
  const int count = JackpotModle::bonusCount[kBoosterPrize];
  BoosterModel::Instance().ChangeCount(tool, count, true);
  ShowReward(SuccessPictureOf(tool), count, MainText(kFirstBoosterText + row));
}

void PayUnlockedTool() {
  // The finished video names no tool, so toolIndex must still hold the one the unlock panel was
  // showing.
  const auto tool = static_cast<BoosterType>(*PanelToolUnLock::toolIndex);
  DataManager::SetToolStatus(tool, false);
  PanelBonusGet::Open(BonusOf(ToolSlot(tool), 2));
}

void StartLevelWithTwoMoreCards() {
  PanelBase* levelPanel = PanelManager::Instance().GetPanel(PanelType::UIPlayGoal);
  // Without an open goal panel there is no level to start, so no tools are spent and no cards are
  // added.
  if (!levelPanel || !levelPanel->IsOpen()) return;
  for (int slot = 0; slot < PanelLevel::kSlotCount; ++slot) {
    if (!(*PanelLevel::isUseLevelTool)[slot]) continue;
    // The chosen tools are paid for here, one of each: slot 1 takes one of the booster after
    // AllFaceUp.
    DataManager::ChangeToolCount(Index(BoosterType::AllFaceUp) + slot, -1);
    saved::kToolUseCount.Add(1);
  }
  levelPanel->Close();
  // Set before the scene change, so that it is already there when the game scene starts.
  PanelLevel::shouldAdd2Cards = true;
  SceneMngr::Instance().GotoSceneGame();
}

template <class AskingPanel>
void CallBack() {
  // The panel may be gone by the time the video ends; then nothing is called.
  if (AskingPanel* panel = AskingPanel::TryInstance()) panel->VideoFinished();
}

void PayVideo(int kind) {
  switch (kind) {
    case kVideoFreeCoins: return PayFreeCoins();
    case kVideoFlyBonus:
      kFlyVideoBonus[LevelDataManager::Instance().CurrentLevel()].SetFlag();
      return EnterPanel(PanelType::FlyVideoBonus);
    case kVideoSaveArea:
      if (GameUIManager* hud = GameUIManager::TryInstance()) hud->saveArea->addMark->SetActive(false);
      return;
    case kVideoPassSeeds: return PanelPass::PaySeedVideo();
    case kVideoToolUnlock: return PayUnlockedTool();
    case kVideoAddTwoCards: return StartLevelWithTwoMoreCards();
    case kVideoLife: return PanelBonusGet::Open(BonusOf(kLivesSlot, 1));
    case kVideoFailRetry: return CallBack<PanelFail>();
    case kVideoDoubleSeeds: return UI_SeedCount::SetVideoDouble(true);
    case kVideoAddThreeCards:
      // Existing is not enough here: the three cards are added only while the panel is open.
      if (PanelContinue* panel = PanelContinue::TryInstance(); panel && panel->IsOpen()) panel->Add3Card();
      return;
    case kVideoRandomCoins: return PayRandomCoins();
    case kVideoAllFaceUp:
    case kVideoForeseeACard:
    case kVideoRemoveBarrier: return PayBooster(kind - kVideoAllFaceUp);
    case kVideoRainDouble: return CallBack<UIMakeItRain>();
    case kVideoIdleSeeds: return CallBack<UIIdleSeeds>();
    case kVideoCompleteDouble: return CallBack<UIComplete>();
  }
}

}  // namespace

void SystemNotify::NotifyVideoWatched(std::string_view) {
  // Copied first, so the report names the kind that was paid even if paying changes the pending
  // one. Kind 21 is reported as "video_watched_21".
  const int kind = videoBonusType;
  PayVideo(kind);
  Settings().CopySoon();
  SystemPorting::SendStatisticsToAndroid("video_watched_" + std::to_string(kind));
}

}  // namespace torvane
