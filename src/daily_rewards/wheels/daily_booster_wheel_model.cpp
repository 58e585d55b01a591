/*
 * Tells when the daily wheel is due, from a stamp of the last spin's date, and signals listeners
 * when the remaining time changes. Because the stamp is a midnight, a spin at 18:00 leaves six
 * hours to wait.
 */
#include "daily_rewards/wheels/daily_booster_wheel_model.h"

#include <utility>

#include "daily_rewards/reward_timer.h"
#include "engine/time/date_time.h"

namespace torvane {
namespace {

constexpr std::string_view kSpinDayKey = "booster_wheel_spin_time";

}  // namespace

bool DailyBoosterWheelModel::IsValid() const {
  return IsOfferedOnServerTime(openLevel);
}

int DailyBoosterWheelModel::GetNextSpinTime() const {
  return IsValid() ? SecondsUntilDue(kSpinDayKey, kSecondsPerDay) : kUnavailable;
}

void DailyBoosterWheelModel::SaveSpinTime() {
  StampToday(kSpinDayKey);
}

void DailyBoosterWheelModel::TimePassOneSeconds() {
  const int left = GetNextSpinTime();
  // A negative wait neither signals nor replaces the remembered value. Readings of 2, 1, 0, 0
  // signal three times, so listeners hear once that the spin is due.
  if (left >= 0 && std::exchange(lastNextTime, left) != left) actionStatusChanged->Raise();
}

}  // namespace torvane
