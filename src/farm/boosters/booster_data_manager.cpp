/*
 * Keeps booster counts and timers in saved values, with no copy in memory. A run is a start moment
 * plus a total length, and the time left is their sum minus the TimeManager's clock, so nothing
 * has to tick. AddBoosterTime() takes nothing from the stock; callers first do that with
 * ChangeBooster().
 */
#include "farm/boosters/booster_data_manager.h"

#include <algorithm>

#include "frame/state/saved_int.h"
#include "frame/time_manager.h"
#include "frame/utility.h"

namespace torvane {
namespace {

SavedInt Count(BOOSTER_TYPE type, BOOSTER_TIME time) {
  return SavedInt("booser_count_")[EnumName(type)]["_"][EnumName(time)];
}

std::string StartKey(BOOSTER_TYPE type) {
  return std::string("b_start_time_").append(EnumName(type));
}

/// A length, though saved in ticks like a moment.
std::string TotalKey(BOOSTER_TYPE type) {
  return std::string("b_total_time_").append(EnumName(type));
}

}  // namespace

int BoosterDataManager::GetBoosterCount(BOOSTER_TYPE type, BOOSTER_TIME time) const {
  return Count(type, time).Get();
}

bool BoosterDataManager::ChangeBooster(BOOSTER_TYPE type, int addCount, BOOSTER_TIME time) {
  const int count = SaturatingAdd(GetBoosterCount(type, time), addCount);
  if (count < 0) return false;
  Count(type, time).Set(count);
  return true;
}

void BoosterDataManager::AddBoosterTime(BOOSTER_TYPE type, BOOSTER_TIME time) {
  // Read before the total is saved, since saving changes the answer. An hour begun 20 minutes ago
  // plus another hour leaves 1h 40m, as the start stays. After a run has ended, the total begins
  // again from 0.
  const bool running = GetBoosterLeftTime(type) > 0;
  const DateTime total(running ? Utility::GetTime(TotalKey(type)) : 0);
  Utility::SaveTime(TotalKey(type), total.AddSeconds(seconds.at(Index(time))));
  if (!running) Utility::SaveTime(StartKey(type), TimeManager::Instance().dateTime);
}

double BoosterDataManager::GetBoosterLeftTime(BOOSTER_TYPE type) const {
  const std::int64_t end = Utility::GetTime(StartKey(type)) + Utility::GetTime(TotalKey(type));
  return std::max(TimeSpan(end - TimeManager::Instance().dateTime.Ticks()).TotalSeconds(), 0.0);
}

}  // namespace torvane
