#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "cardtable/rules/level_list.h"
#include "economy/tools/booster_type.h"
#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/storage/settings_store.h"
#include "levels/task_type.h"

namespace torvane {

class GiftData;

/// A tool's number, given as that or as its BoosterType.
struct ToolIndex {
  ToolIndex(int value) : value(value) {}
  ToolIndex(BoosterType type) : value(Index(type)) {}
  int value;
};

/// The saved counters that the whole game shares, and the fixed tables that go with them.
class DataManager : public Component {
 public:
  static constexpr int stageMax = kLevelCount;
  /// The step in depth between the cards of a pile.
  static constexpr float cardHigh = 0.1f;
  static constexpr int toolMax = 99;
  static constexpr std::array toolUnlockLevel = {7, 12, 14, 19, 23, 15, 18};
  /// The stock of Add5Cards that a new player starts with.
  static constexpr int add5Card = 2;
  static constexpr std::array coinsCount = {150, 500, 1000, 2500, 5000, 10000, 1000};
  static constexpr std::array goldShopPrice = {1.99f, 5.99f, 9.99f, 22.99f, 39.99f, 79.99f};
  static constexpr std::array bundleCoinCount = {200, 500, 1000, 2500, 5000, 10000};
  static constexpr std::array bubblePrice = {1.99f, 5.99f, 15.99f, 32.99f, 59.99f, 99.99f};
  static constexpr std::array giftToolValue = {1, 1, 3, 5, 8, 20};
  /// Levels that always use their fixed deal.
  static constexpr std::array fixedAllTimeStage = kFixedAllTimeStages;
  static constexpr std::array hardLevel = kHardLevels;
  static constexpr int spinPrice = 50;
  static constexpr int kVideosPerDay = 5;
  static constexpr int kFirstUfoLevel = 10;
  static constexpr int kStarBonusStars = 20;

  /// The current attempt has already reported its end.
  static inline AppLocal<bool> isEndGame;
  /// The number of open levels from which videos and full-screen ads are offered.
  static inline AppLocal<int> showFullAdLevel{[] { return 2; }};
  static inline AppLocal<bool> showFullAd{[] { return true; }};
  /// Downloaded layouts by level, still enciphered. For this run they replace the shipped ones.
  static inline AppLocal<std::map<int, std::string>> mapData;

  /// Also after a refused change.
  static inline AppLocal<Signal<>> OnGoldChange;
  static inline AppLocal<Signal<>> OnToolChange;
  static inline AppLocal<Signal<>> actionToolUnlock;
  static inline AppLocal<Signal<>> OnVideoCountChange;
  static inline AppLocal<Signal<>> OnAdsClose;
  /// The request for the ad configuration has ended, well or not.
  static inline AppLocal<Signal<>> OnOnlineDataGet;
  static inline AppLocal<Signal<>> OnPiggyBankGoldChange;
  static inline AppLocal<Signal<>> OnTinselGiftBuy;
  static inline AppLocal<Signal<>> OnStrengthChange;
  static inline AppLocal<Signal<int>> OnStarBonusStarCountChange;

  void OnWake() override;

  /// Starts downloading the highest open level.
  void LoadMap();
  /// Downloads a level into `mapData`, unless it is there. A failure leaves the shipped layout in use.
  static Routine LoadMap(int index);

  /// Migrates an old save, sets up a new one and starts the day's tasks. A second call changes nothing.
  static void DataInitialize();
  /// False for a value that no counter of this class ever stores, such as coins below zero.
  static bool IsPlausibleSaved(std::string_view key, const SettingsStore::Value& value);
  /// The beginnings of the keys that the clock rewrites every few seconds: the farm's production and stamps
  /// and the sale's countdown, which the save keeps packed together.
  static std::vector<std::string> ClockKeyPrefixes();
  static void ResetTaskData();
  /// 0 for a save that was carried over from an older version.
  static float GetMyVersion();
  static const GiftData& FixedData();

  // Coins.
  static int GetGoldCount();
  /// False, with no sound and no report, if the coins do not suffice.
  static bool ChangeGoldCount(int goldChangeCount);
  static int GetShopCoinsCount(int index);
  static int GetShopBundleCoinsCount(int index);
  static int GetShopFirstCoinsCount();

  // Tools and undo.
  static int GetToolCount(ToolIndex tool);
  static void ChangeToolCount(ToolIndex tool, int toolChangeCount);
  static bool IsToolLocked(ToolIndex tool);
  static void SetToolStatus(ToolIndex tool, bool isLock);
  static int GetUnDoCount();
  static void ChangeUnDoCount(int value);

  // Rewarded videos watched today.
  static int GetVideoCount();
  static void ChangeVideoCount(int value);

  // The timed level task.
  static TaskType GetTaskType();
  static void SetTaskType(TaskType type);
  static int GetTaskIndex();
  static void SetTaskIndex(int index);
  static int GetTaskCount();
  static void ChangetTaskCount(int value);
  static void SetTaskTime();
  /// The seconds left of a task that lasts that long; negative once it is overdue.
  static int GetTaskTime(int minutes);

  // Level records.
  /// Unlocking also makes it the highest open level.
  static void SetStageStatus(int stage, bool isLock);
  static int GetStageStars(int stage);
  /// Never lowers them.
  static void SetStageStars(int stage, int starCount);
  static void SetStageScore(int stage, int scoreCount);
  static int GetPassCount(int index);
  static void ChangePassCount(int index, int value);
  /// Counts a win for the timed task, and a pass of that level and of all below it.
  static void CountPass(int level);

  // The path map's stars and boxes.
  static bool GetStarCollectState(int level, int star);
  static void SetStarCollectState(int level, int star, bool collected);
  static int GetStarBonusIndex();
  static void ChangeStarBonusIndex(int value);
  static int GetStarBonusStarCount();
  static void ChangeStarBonusStarCount(int value);
  static int GetLevelBoxIndex();
  static void SetLevelBoxIndex(int value);
  static bool GetLevelBoxInit(int box);
  static void SetLevelBoxInit(int box, bool value);
  static bool GetLevelBoxCollected(int box);
  static void SetLevelBoxCollected(int box, bool collected);
  static void SetLevelBoxTime(int minutes);

  // Shop and advertising.
  static int GetBuyGoldCount();
  static void ChangeBuyGoldCount(int value);
  static int GetExitGoldCount();
  static void ChangeExitGoldCount(int value);
  static bool GetAdsClose();
  static void SetAdsClose(bool close);
  static bool CanShowAD() { return true; }

  // The coin piggy bank.
  static int GetPiggyBankGoldCount();
  static void SetPiggyBankGoldCount(int value);
  static bool PiggyBankGoldCanBuy();
  static bool PiggyBankGoldFull();
  /// Whether it has been introduced.
  static bool ShowPiggyBank();
  /// True once: when the player has reached a level that introduces it.
  static bool ShowPiggyBankPanel();

  // Flowers.
  static int GetFlowerCount();
  static int GetFlowerType(int index);
  static void SetFlowerType(int index, int type);
  static int GetFlowerAniType(int index);

 private:
  static Routine RequestAdSettings();
  static void GiveFarmStartGift();
  static void MigrateOldSave();
  static void SetUpFirstRun();
};

}  // namespace torvane
