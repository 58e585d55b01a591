#pragma once

#include "engine/core/enum.h"

namespace torvane {

/// The panels of PanelManager. Each member is also the name of its layout.
TORVANE_ENUM(PanelType, UIFlowers, Wait, GetSeed, CloseAds, TaskBonus, ToolInfo, UpdateVersion,
             PassVideoNotReady, PassVideo, TimerGift1, VideoAgain, FlyVideoBonus, SaveArea, Video,
             PiggyBankBonus, PiggyBank, UISetting, ToolUnLock, ToolShop, ToolShop2, LivesShop, Gift, Help,
             UIRateUS, Skin, QuitLevel, GoldShop, ToolUseTip, Language, BonusGet, BoxBonus, BoxBonusPanel,
             Fish, Food, ExpandFarm, DailyTask, Achievement, UISpin, Animal, MoreGame, CookBag, CookMenu,
             CookingUnlockFood, Cooking, CookingMaterialShop, CookingOrder, CookingBonus, BoxInfo,
             SaleOffBonus, UIDailyLogin, StarBonusInfo, StarBonus, SweetGift, UIPlayGoal,
             FreeCoinsAndBoosters, BuyClothes);

/// The panels of UIManager, likewise.
TORVANE_ENUM(UIPanelType, UIStore, UILevelRank, UIUpgradeWarehouse, UIPurchaseSuccessful, UIDoublePoints,
             UIBoosterUnlock, UISetting, UILanguage, UIRateUs, UIMenu, UIBigAd, UIInventory,
             UIDailyBoosterWheel, UITips, UIBoosterReceived, UIWinMovesWheel, UICollectSuccessful,
             UIMoreGames, UIUpToTheSky, UIIdleSeeds, UIMakeItRain, UIBooster, UIAllPacks, UISuccessful,
             UIIdleCashOffer, UIElevatorManagers, UIWarehouseManagers, UIExpeditions, UIResearch,
             UIDailyLogin, UIChestInfo, UIChestCommon, UIChestRare, UIChestEpic, UIChestLegendary,
             UIChestResult, UIStartPack, UIHelp, UIHolidayOffer, UITipsBottom, UICowVideo, UIPlay, UIGameEnd,
             UILives, UIQuitLevel, UILevelChestInfo, UIChestOpen, UIStarChestInfo, UIDailyWin, UIDailyWinEnd,
             UIAddMovesAndBoosters, UIPiggyBank, UIWeeklyRace, UIPassedFirst, UILevelUp, UILevelCompleted,
             UIPowerUps, UIJackpot, UIRewardsOpen, UIComplete, UIFailed, UINoSeeds);

// Two names are in both lists. The layout UISetting is PanelManager's and UIDailyLogin is UIManager's.

inline std::string_view LayoutOf(PanelType type) {
  return type == PanelType::UIDailyLogin ? "PanelDaily" : EnumName(type);
}

/// Empty for the one that has none.
inline std::string_view LayoutOf(UIPanelType type) {
  return type == UIPanelType::UISetting ? "" : EnumName(type);
}

}  // namespace torvane
