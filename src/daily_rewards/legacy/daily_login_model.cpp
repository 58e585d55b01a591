/*
 * Turns a saved claim date into a wait in seconds and tells listeners when that wait changes. A
 * claim stamps the date and then steps the shared day index; the one-second tick saves nothing.
 */
#include "daily_rewards/legacy/daily_login_model.h"

#include "daily_rewards/login/daily_login_mode.h"
#include "daily_rewards/reward_timer.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr std::string_view kClaimDayKey = "daily_login_bonus_time";

}  // namespace

bool DailyLoginModel::IsValid() const {
  return LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

int DailyLoginModel::GetNextBonusTime() const {
  return IsValid() ? SecondsUntilDue(kClaimDayKey, kSecondsPerDay, Utility::Now()) : kUnavailable;
}

int DailyLoginModel::BonusIndex() const {
  return DailyLoginMode::Instance().BonusIndex();
}

void DailyLoginModel::SetBonusIndex(int value) {
  DailyLoginMode::Instance().SetBonusIndex(value);
}

void DailyLoginModel::SaveBonusTime() {
  Utility::SaveTime(kClaimDayKey, Utility::Now().Date());
  // After the last day the count starts over: (6 + 1) % 7 = 0.
  SetBonusIndex((BonusIndex() + 1) % DailyLoginMode::kDays);
}

void DailyLoginModel::TimePassOneSeconds() {
  const int wait = GetNextBonusTime();
  // lastNextTime starts at -1, so the first valid wait is always raised.
  if (wait < 0 || wait == lastNextTime) return;
  lastNextTime = wait;
  actioStatusChanged->Raise();
}

}  // namespace torvane
