#include "daily_rewards/wheels/win_moves_wheel_model.h"

#include <algorithm>

#include "frame/time_manager.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr std::string_view kSpinTimeKey = "win_move_spin_time";
constexpr int kFreeSpinPeriod = 2 * kSecondsPerDay;

}  // namespace

bool WinMovesWheelModel::IsValid() const {
  return TimeManager::Instance().isNetworkTimeReady &&
         LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int WinMovesWheelModel::GetNextSpinTime() const {
  const std::int64_t stamp = Utility::GetTime(kSpinTimeKey);
  if (stamp == 0) return 0;
  const DateTime now = TimeManager::Instance().dateTime;
  if (stamp < 0 || now.Ticks() <= stamp) return -1;
  return std::max(0, kFreeSpinPeriod - (now - DateTime(stamp)).WholeSeconds());
}

void WinMovesWheelModel::SaveSpinTime() {
  Utility::SaveTime(kSpinTimeKey, TimeManager::Instance().dateTime);
}

void WinMovesWheelModel::TimePassOneSeconds() {
  if (!IsValid()) return;
  const int left = GetNextSpinTime();
  if (left < 0 || left == lastNextTime) return;
  lastNextTime = left;
  actioStatusChanged->Raise();
}

}  // namespace torvane
