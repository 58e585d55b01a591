#include "daily_rewards/wheels/win_moves_wheel_model.h"

#include <utility>

#include "daily_rewards/reward_timer.h"
#include "engine/time/date_time.h"

namespace torvane {
namespace {

constexpr std::string_view kSpinTimeKey = "win_move_spin_time";
constexpr int kFreeSpinPeriod = 2 * kSecondsPerDay;

}  // namespace

bool WinMovesWheelModel::IsValid() const {
  return IsOfferedOnServerTime(openLevel);
}

int WinMovesWheelModel::GetNextSpinTime() const {
  return SecondsUntilDue(kSpinTimeKey, kFreeSpinPeriod);
}

void WinMovesWheelModel::SaveSpinTime() {
  StampNow(kSpinTimeKey);
}

void WinMovesWheelModel::TimePassOneSeconds() {
  if (!IsValid()) return;
  const int left = GetNextSpinTime();
  if (left >= 0 && std::exchange(lastNextTime, left) != left) actioStatusChanged->Raise();
}

}  // namespace torvane
