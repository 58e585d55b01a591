/*
 * Keeps the game's shared counters in the settings store behind static functions, several of which
 * raise a signal so that listeners can refresh. On waking it first brings the save into shape: the
 * farm gift, the migration of an old save, the first-run values and the daily reset, each guarded
 * by its own saved marker. Only then does it request the ad settings and start a level download.
 * Counters with limits are clamped before they are stored, so readers can take the saved number as
 * it is.
 */
#include "frame/state/data_manager.h"

#include <algorithm>
#include <climits>

#include "daily_rewards/jackpot/jackpot_modle.h"
#include "daily_rewards/spin/spin_icon.h"
#include "daily_rewards/wheels/win_moves_wheel_model.h"
#include "economy/counters/card_gold.h"
#include "economy/offers/gift_data.h"
#include "economy/shops/extra_coins.h"
#include "engine/app.h"
#include "engine/storage/settings_store.h"
#include "farm/idle_farm_model.h"
#include "frame/sound/audio_manager.h"
#include "frame/state/saved_keys.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"
#include "localization/language_choice.h"
#include "platform/ab_test.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

const SavedInt kGold("Gold");
const SavedInt kTool("Tool");
const SavedInt kToolLock("ToolLock");
const SavedInt kUnDo("UnDo");
const SavedInt kFirst("First");
const SavedInt kFarmInit("farm_init");
const SavedInt kOldData("old_data2");
const SavedInt kStageLock("StageLock");
const SavedInt kStage("Stage");
const SavedInt kDailyTaskDay("DailyTaskDay");
const SavedInt kWatchVideoDay("WatchVideoDay");
const SavedInt kWatchVideoCount("WatchVideoCount");
const SavedInt kTaskIndex("LevelTaskIndex");
const SavedInt kTaskCount("LevelTaskCount");
const SavedInt kPassCount("PassCount");
const SavedInt kCollectStar("CollectStar");
const SavedInt kStarBonusIndex("StarBonusIndex");
const SavedInt kStarBonusStarCount("StarBonusStarCount");
const SavedInt kLevelBoxIndex("LevelBoxIndex");
const SavedInt kLevelBoxInit("LevelBoxInit");
const SavedInt kLevelBoxCollected("LevelBoxCollected");
const SavedInt kBuyGoldCount("BuyGoldCount");
const SavedInt kExitGoldCount("ExitGoldCount");
const SavedInt kAdsClose("AdsClose");
const SavedInt kPiggyBankGold("PiggyBankGold");
const SavedInt kShowPiggyBank("ShowPiggyBank");
const SavedInt kPiggyBankTip("PiggyBankTip");
const SavedInt kFlowerCount("FlowerCount");
const SavedInt kFlowerType("FlowerType");
const SavedInt kFlowerAniType("FlowerAniType");
constexpr std::string_view kMyVersionKey = "MyVersion";
constexpr std::string_view kTaskTypeKey = "LevelTaskType";
constexpr std::string_view kTaskStartKey = "quest_start_time";
constexpr std::string_view kLevelBoxTimeKey = "map_level_chest_time";

/// What the marker of a one-time step holds once the step has run.
constexpr int kDone = 100;
constexpr int kOldCoinWorth = 10;
constexpr float kSaveVersion = 5;
constexpr int kFirstUndos = 2;
constexpr float kFirstSeeds = 10;
constexpr int kFirstSaleOffPack = 29;
constexpr int kFirstPurchaseCoins = 150;
constexpr int kDailyTasks = 3;

SavedInt StageStars(int stage) {
  return kStage[stage]["Star"];
}

SavedInt CollectedStar(int level, int star) {
  return kCollectStar[level]["Star"][star];
}

int WithExtraCoins(int coins) {
  return coins + static_cast<int>(coins * std::max(*ExtraCoins::extraCoins, 0.0f));
}

}  // namespace

TORVANE_COMPONENT(DataManager);

void DataManager::OnWake() {
  // Has to come before LoadMap, which goes by the highest open level: the migration or the
  // first-run setup may only now be setting it.
  DataInitialize();
  StartRoutine(RequestAdSettings());
  LoadMap();
}

void DataManager::DataInitialize() {
  GiveFarmStartGift();
  MigrateOldSave();
  SetUpFirstRun();
  // A spin that the app ended before it stopped.
  WinMovesWheelModel::Instance().SettleSpinCutShort();
  // Any other day of the year than the saved one resets the tasks. Storing today afterwards makes
  // further calls on the same day skip the reset.
  const int today = Utility::Now().DayOfYear();
  if (kDailyTaskDay.Get() != today) {
    ResetTaskData();
    kDailyTaskDay.Set(today);
  }
}

void DataManager::GiveFarmStartGift() {
  if (kFarmInit.Get() == kDone) return;
  kFarmInit.Set(kDone);
  IdleFarmModel::Instance().ChangeCash(0, BigNum(kFirstSeeds));
  CardGold::SetCount(1);
}

// On a new save this multiplies zero coins and finds no open stage, so only its marker changes.
void DataManager::MigrateOldSave() {
  if (kOldData.Get() == kDone) return;
  // Without this marker every start would multiply the coins again: 120, 1200, 12000.
  kOldData.Set(kDone);
  // The product is taken in 64 bits because it can exceed an int: 300000000 old coins would make
  // 3000000000 and are stored as INT_MAX.
  kGold.Set(
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{kGold.Get()} * kOldCoinWorth, 0, INT_MAX)));
  // Going down from the top, the first entry that is not 0 is the highest open stage. If that is
  // stage 0, the count still becomes 1; if there is none, it is left alone.
  for (int stage = stageMax; stage >= 0; --stage) {
    if (kStageLock[stage].Get() != 0) {
      LevelDataManager::Instance().SetOpenLevelsCount(std::max(stage, 1));
      return;
    }
  }
}

void DataManager::SetUpFirstRun() {
  if (kFirst.Get() != 0) return;
  if (!ABTest::HasTestInit(kWinAnimationTest)) {
    ABTest::SetTestInit(kWinAnimationTest);
    SystemPorting::OnEvent(kWinAnimationTest,
                           ABTest::GetTestParam(kWinAnimationTest) == 1 ? "init_1" : "init_2");
  }
  ChangeToolCount(BoosterType::Add5Cards, add5Card);
  kFlowerCount.Add(1);
  Settings().SetFloat(kMyVersionKey, kSaveVersion);
  kFirst.Set(1);
  kUnDo.Set(kFirstUndos);
  saved::kSaleOffPack.Set(kFirstSaleOffPack);
  SetLevelBoxIndex(-1);
  // Opening level 1 through this function also sets the number of open levels.
  SetStageStatus(1, false);
  Settings().SetString(kLanguageKey, EnumName(DeviceGameLanguage()));
  SpinIcon::SetSpinEndTime(0);
  JackpotModle::Instance().ChangeFreeCount(1);
}

void DataManager::ResetTaskData() {
  saved::kThougthNewLevel.Set(0);
  saved::kCompleteCombo.Set(0);
  saved::kBonus3Times.Set(0);
  for (int task = 0; task < kDailyTasks; ++task) saved::kDailyTaskBonus[task].Set(0);
}

float DataManager::GetMyVersion() {
  return Settings().GetFloat(kMyVersionKey);
}

const GiftData& DataManager::FixedData() {
  // The tables are loaded on first use; later calls return a reference to the same ones.
  static AppLocal<GiftData> data([] {
    GiftData loaded;
    loaded.Init();
    return loaded;
  });
  return *data;
}

// Refuses only negative integers, and only for coins and tool counts. A value of another type
// passes whatever its key. With -1, the key "Tool3" is refused, but "ToolLock3" passes because
// "Lock3" is not all digits.
bool DataManager::IsPlausibleSaved(std::string_view key, const SettingsStore::Value& value) {
  const auto* count = std::get_if<int>(&value);
  if (!count || *count >= 0) return true;
  // Coins are refused below zero, and the tools held between zero and their most.
  const auto isTool = [&] {
    constexpr std::string_view kToolPrefix = "Tool";
    // The start is capped at the key's length because substr throws beyond it. A short key such as
    // "Up" gives an empty number.
    const std::string_view number = key.substr(std::min(key.size(), kToolPrefix.size()));
    return key.starts_with(kToolPrefix) && !number.empty() &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
  };
  return key != "Gold" && !isTool();
}

std::vector<std::string> DataManager::ClockKeyPrefixes() {
  // Nothing here ties these texts to the code that writes the keys, so a renamed key has to be
  // changed in both places.
  return {"SaleTimer", "farmland_last_save_time", "left_buiding_time_", "store_cash_saved"};
}

int DataManager::GetGoldCount() {
  return kGold.Get();
}

// A gain that would overflow stops at the largest int instead of turning negative and being
// refused. With 30 coins, a change of -50 would give -20, so the 30 stay and the result is false;
// a change of -30 is applied and leaves 0.
bool DataManager::ChangeGoldCount(int goldChangeCount) {
  const int coins = SaturatingAdd(kGold.Get(), goldChangeCount);
  const bool applied = coins >= 0;
  if (applied) {
    kGold.Set(coins);
    if (goldChangeCount < 0) AudioManager::Instance().PlaySound(SoundName::UseGold);
    if (goldChangeCount > 0) {
      SystemPorting::OnReward("coin", goldChangeCount);
    } else {
      SystemPorting::OnUse("coin", -goldChangeCount);
    }
  }
  OnGoldChange->Raise();
  return applied;
}

int DataManager::GetShopCoinsCount(int index) {
  // An index outside the table throws: here 0 to 6 are valid, and for the bundles 0 to 5.
  return WithExtraCoins(coinsCount.at(index));
}

int DataManager::GetShopBundleCoinsCount(int index) {
  return WithExtraCoins(bundleCoinCount.at(index));
}

int DataManager::GetShopFirstCoinsCount() {
  return WithExtraCoins(kFirstPurchaseCoins);
}

int DataManager::GetToolCount(ToolIndex tool) {
  return kTool[tool.value].Get();
}

void DataManager::ChangeToolCount(ToolIndex tool, int toolChangeCount) {
  // Unlike coins, too large a use is not refused: taking 3 from 2 leaves 0, and adding 5 to 98
  // leaves 99. The caller gets no sign of either.
  kTool[tool.value].Set(std::clamp(SaturatingAdd(GetToolCount(tool), toolChangeCount), 0, toolMax));
  OnToolChange->Raise();
}

bool DataManager::IsToolLocked(ToolIndex tool) {
  // The saved flag means unlocked, the reverse of isLock, so a tool with nothing saved counts as
  // locked.
  return kToolLock[tool.value].Get() == 0;
}

void DataManager::SetToolStatus(ToolIndex tool, bool isLock) {
  kToolLock[tool.value].SetFlag(!isLock);
  actionToolUnlock->Raise();
}

int DataManager::GetUnDoCount() {
  return kUnDo.Get();
}

void DataManager::ChangeUnDoCount(int value) {
  kUnDo.Add(value);
}

// Reading can also write: the first call on another day of the month stores that day and sets the
// count back to 0.
int DataManager::GetVideoCount() {
  const int today = Utility::Now().Day();
  if (kWatchVideoDay.Get() != today) {
    kWatchVideoDay.Set(today);
    kWatchVideoCount.Set(0);
  }
  return kWatchVideoCount.Get();
}

void DataManager::ChangeVideoCount(int value) {
  // Goes through GetVideoCount so that yesterday's count is cleared before the value is added.
  // With 4 watched, adding 3 stores 5.
  kWatchVideoCount.Set(std::min(kVideosPerDay, SaturatingAdd(GetVideoCount(), value)));
  OnVideoCountChange->Raise();
}

TaskType DataManager::GetTaskType() {
  // A saved name that matches no TaskType falls back to CardA.
  return EnumFromName<TaskType>(Settings().GetString(kTaskTypeKey)).value_or(TaskType::CardA);
}

void DataManager::SetTaskType(TaskType type) {
  Settings().SetString(kTaskTypeKey, EnumName(type));
}

int DataManager::GetTaskIndex() {
  return kTaskIndex.Get();
}

void DataManager::SetTaskIndex(int index) {
  kTaskIndex.Set(index);
}

int DataManager::GetTaskCount() {
  return kTaskCount.Get();
}

void DataManager::ChangetTaskCount(int value) {
  kTaskCount.Add(value);
}

void DataManager::SetTaskTime() {
  Utility::SaveTime(kTaskStartKey, Utility::Now());
}

int DataManager::GetTaskTime(int minutes) {
  // A task of 30 minutes has 1800 seconds; 600 seconds after SetTaskTime, 1200 are left.
  return minutes * kSecondsPerMinute - Utility::GetPassedTime(kTaskStartKey);
}

void DataManager::SetStageStatus(int stage, bool isLock) {
  kStageLock[stage].SetFlag(!isLock);
  // Locking a stage again leaves the number of open levels as it is.
  if (!isLock) LevelDataManager::Instance().SetOpenLevelsCount(stage);
}

int DataManager::GetStageStars(int stage) {
  return StageStars(stage).Get();
}

void DataManager::SetStageStars(int stage, int starCount) {
  if (starCount > GetStageStars(stage)) StageStars(stage).Set(starCount);
}

void DataManager::SetStageScore(int stage, int scoreCount) {
  // Unlike the stars, a lower score replaces a higher one.
  kStage[stage]["Score"].Set(scoreCount);
}

int DataManager::GetPassCount(int index) {
  return kPassCount[index].Get();
}

void DataManager::ChangePassCount(int index, int value) {
  kPassCount[index].Add(value);
}

void DataManager::CountPass(int level) {
  if (GetTaskType() == TaskType::WinCount) ChangetTaskCount(1);
  // A pass of level 3 raises the counters 0, 1, 2 and 3, so the counter at k covers passes of
  // level k and of those above it.
  for (int k = 0; k <= level; ++k) ChangePassCount(k, 1);
}

bool DataManager::GetStarCollectState(int level, int star) {
  return CollectedStar(level, star).IsSet();
}

void DataManager::SetStarCollectState(int level, int star, bool collected) {
  CollectedStar(level, star).SetFlag(collected);
}

int DataManager::GetStarBonusIndex() {
  return kStarBonusIndex.Get();
}

void DataManager::ChangeStarBonusIndex(int value) {
  kStarBonusIndex.Add(value);
}

int DataManager::GetStarBonusStarCount() {
  return kStarBonusStarCount.Get();
}

void DataManager::ChangeStarBonusStarCount(int value) {
  kStarBonusStarCount.Set(std::clamp(SaturatingAdd(GetStarBonusStarCount(), value), 0, kStarBonusStars));
  // Listeners get the change that was asked for, not the one stored: with 18 stars, adding 5
  // stores 20 and raises 5.
  OnStarBonusStarCountChange->Raise(value);
}

int DataManager::GetLevelBoxIndex() {
  return kLevelBoxIndex.Get();
}

void DataManager::SetLevelBoxIndex(int value) {
  kLevelBoxIndex.Set(value);
}

bool DataManager::GetLevelBoxInit(int box) {
  return kLevelBoxInit[box].IsSet();
}

void DataManager::SetLevelBoxInit(int box, bool value) {
  kLevelBoxInit[box].SetFlag(value);
}

bool DataManager::GetLevelBoxCollected(int box) {
  return kLevelBoxCollected[box].IsSet();
}

void DataManager::SetLevelBoxCollected(int box, bool collected) {
  kLevelBoxCollected[box].SetFlag(collected);
}

void DataManager::SetLevelBoxTime(int minutes) {
  // Saves a moment in the future, the end of the wait, whereas SetTaskTime saves the start.
  Utility::SaveTime(kLevelBoxTimeKey, Utility::Now().AddMinutes(minutes));
}

int DataManager::GetBuyGoldCount() {
  return kBuyGoldCount.Get();
}

void DataManager::ChangeBuyGoldCount(int value) {
  kBuyGoldCount.Add(value);
}

int DataManager::GetExitGoldCount() {
  return kExitGoldCount.Get();
}

void DataManager::ChangeExitGoldCount(int value) {
  kExitGoldCount.Add(value);
}

bool DataManager::GetAdsClose() {
  return kAdsClose.IsSet();
}

void DataManager::SetAdsClose(bool close) {
  kAdsClose.SetFlag(close);
  OnAdsClose->Raise();
}

int DataManager::GetPiggyBankGoldCount() {
  return kPiggyBankGold.Get();
}

void DataManager::SetPiggyBankGoldCount(int value) {
  // Takes the new total, not a change, and cuts it to the full count from the fixed tables.
  // PiggyBankGoldFull therefore becomes true exactly at that count.
  kPiggyBankGold.Set(std::min(value, FixedData().piggyBankData.fullCount));
  OnPiggyBankGoldChange->Raise();
}

bool DataManager::PiggyBankGoldCanBuy() {
  return GetPiggyBankGoldCount() >= FixedData().piggyBankData.canBuyCount;
}

bool DataManager::PiggyBankGoldFull() {
  return GetPiggyBankGoldCount() >= FixedData().piggyBankData.fullCount;
}

bool DataManager::ShowPiggyBank() {
  return kShowPiggyBank.IsSet();
}

bool DataManager::ShowPiggyBankPanel() {
  if (ShowPiggyBank()) return false;
  for (const int level : FixedData().piggyBankData.trigger) {
    // The first trigger level that is open and not yet marked is used. Both flags are saved before
    // true is returned, so merely asking uses up the introduction and the caller has to act on the
    // answer.
    if (level <= LevelDataManager::Instance().OpenLevelsCount() && kPiggyBankTip[level].Get() == 0) {
      kPiggyBankTip[level].SetFlag();
      kShowPiggyBank.SetFlag();
      return true;
    }
  }
  return false;
}

int DataManager::GetFlowerCount() {
  return kFlowerCount.Get();
}

int DataManager::GetFlowerType(int index) {
  return kFlowerType[index].Get();
}

void DataManager::SetFlowerType(int index, int type) {
  kFlowerType[index].Set(type);
}

int DataManager::GetFlowerAniType(int index) {
  return kFlowerAniType[index].Get();
}

}  // namespace torvane
