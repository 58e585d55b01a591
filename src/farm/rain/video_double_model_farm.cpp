/*
 * Stores a single moment, the end of the rain, and works out the time left by comparing it with
 * the app clock.
 */
#include "farm/rain/video_double_model_farm.h"

#include <algorithm>

#include "frame/time_manager.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr std::string_view kEndKey = "rain_double_end_time";
constexpr int kSecondsAVideo = 4 * kSecondsPerHour;
constexpr int kLongestRain = 32 * kSecondsPerHour;
constexpr int kFirstLevel = 3;

}  // namespace

bool VideoDoubleModelFarm::IsValid() const {
  return TimeManager::Instance().isNetworkTimeReady &&
         LevelDataManager::Instance().OpenLevelsCount() >= kFirstLevel;
}

int VideoDoubleModelFarm::GetDoubleLeftTime() const {
  const DateTime end(Utility::GetTime(kEndKey));
  if (end.Ticks() == 0) return 0;
  const DateTime now = TimeManager::Instance().dateTime;
  // The cap applies on reading too, because a clock that moved back would otherwise show more than
  // 32 hours.
  return end <= now ? -1 : std::min((end - now).WholeSeconds(), kLongestRain);
}

void VideoDoubleModelFarm::AddDoubleTime() {
  const DateTime now = TimeManager::Instance().dateTime;
  // Counts from the later of now and the saved end: rain long over gives 4 hours, while 30 hours
  // left become 34 and are cut to 32 below.
  const DateTime end = std::max(now, DateTime(Utility::GetTime(kEndKey))).AddSeconds(kSecondsAVideo);
  Utility::SaveTime(kEndKey, std::min(end, now.AddSeconds(kLongestRain)));
}

}  // namespace torvane
