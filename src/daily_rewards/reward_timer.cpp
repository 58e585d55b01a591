/*
 * Works out the waits of timed rewards from one saved moment per key. The two stamping functions
 * write that moment and SecondsUntilDue reads it back, so what is stamped, the present moment or
 * midnight, decides when the same period ends.
 */
#include "daily_rewards/reward_timer.h"

#include <algorithm>

#include "frame/time_manager.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {

bool IsOfferedOnServerTime(int openLevel) {
  return TimeManager::Instance().isNetworkTimeReady &&
         LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int SecondsUntilDue(std::string_view key, int period) {
  return SecondsUntilDue(key, period, TimeManager::Instance().dateTime);
}

int SecondsUntilDue(std::string_view key, int period, DateTime now) {
  const std::int64_t stamp = Utility::GetTime(key);
  if (stamp == 0) return 0;
  // Equality counts as unavailable too, so a reading at the very moment of the stamp gives
  // kUnavailable, not the full period.
  if (stamp < 0 || now.Ticks() <= stamp) return kUnavailable;
  // With a period of 86400 and a midnight stamp, 18:00 gives 86400 - 64800 = 21600.
  return std::max(0, period - (now - DateTime(stamp)).WholeSeconds());
}

void StampNow(std::string_view key) {
  Utility::SaveTime(key, TimeManager::Instance().dateTime);
}

void StampToday(std::string_view key) {
  Utility::SaveTime(key, TimeManager::Instance().dateTime.Date());
}

}  // namespace torvane
