#pragma once

#include "frame/state/saved_int.h"

/// Saved values that several rooms read or write directly. All others are private to their model.
namespace torvane::saved {

// Progress of the daily tasks, and whether the reward of task [i] was claimed. They restart every day.
inline const SavedInt kThougthNewLevel("ThougthNewLevel");
inline const SavedInt kCompleteCombo("CompleteCombo");
inline const SavedInt kBonus3Times("Bonus3Times");
inline const SavedInt kDailyTaskBonus("DailyTaskBonus");

/// The farm-unlock message has been shown.
inline const SavedInt kFarmAnnounced("chicken_has_open");

/// Set by the first purchase of any kind.
inline const SavedInt kHaveBoughtGold("HaveBoughtGold");
inline const SavedInt kNoAds("no_ads");
inline const SavedInt kSaleOffPack("SaleOffPack");

inline const SavedInt kToolUseCount("ToolUseCount");
/// Whether a share has been paid, and the levels passed since.
inline const SavedInt kShareGold("ShareGold");
inline const SavedInt kShareGoldAfter("ShareGoldAfter");

/// A first-try pass on the older panel has earned an extra joker in every deal, until a level is lost there.
inline const SavedInt kUFO("UFO");

/// How often the level has been dealt.
inline SavedInt LevelVisits(int level) {
  return SavedInt("EnterLevel")[level]["Count"];
}

}  // namespace torvane::saved
