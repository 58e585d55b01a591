#pragma once

#include <array>

#include "frame/state/saved_keys.h"

namespace torvane {

/// One of the three tasks of the day. The counters restart at the first launch on another date.
struct DailyTask {
  int index;
  const SavedInt& counter;
  int target;

  bool IsClaimed() const { return saved::kDailyTaskBonus[index].Get() != 0; }
  bool IsReached() const { return counter.Get() >= target; }
  bool IsReady() const { return IsReached() && !IsClaimed(); }
  /// Whether its counter may still rise.
  bool IsCounting() const { return !IsReached() && !IsClaimed(); }
  float Progress() const { return static_cast<float>(counter.Get()) / static_cast<float>(target); }
};

inline constexpr DailyTask kPassLevelsTask{0, saved::kThougthNewLevel, 10};
inline constexpr DailyTask kLongRunTask{1, saved::kCompleteCombo, 15};
inline constexpr DailyTask kUseToolsTask{2, saved::kBonus3Times, 3};
inline constexpr std::array kDailyTasks = {kPassLevelsTask, kLongRunTask, kUseToolsTask};

}  // namespace torvane
