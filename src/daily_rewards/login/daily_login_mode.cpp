/*
 * Keeps the login calendar in saved values: the day index, the day of the last claim and the time
 * of the last pop-up. A claim stamps the day and steps the index, while the pop-up has a separate
 * 12-hour limit.
 */
#include "daily_rewards/login/daily_login_mode.h"

#include "daily_rewards/reward_timer.h"
#include "engine/time/date_time.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kBonusIndex("daily_login_bonus_index");
constexpr std::string_view kClaimDayKey = "daily_bonus_time";
constexpr std::string_view kPopUpTimeKey = "daily_bonus_popup";
constexpr int kPopUpPeriod = 12 * kSecondsPerHour;

}  // namespace

bool DailyLoginMode::IsValid() const {
  return IsOfferedOnServerTime(openLevel);
}

int DailyLoginMode::GetNextBonusTime() const {
  return IsValid() ? SecondsUntilDue(kClaimDayKey, kSecondsPerDay) : kUnavailable;
}

int DailyLoginMode::BonusIndex() const {
  const int index = kBonusIndex.Get();
  // A saved value outside 0 to 6 counts as 0, so callers can index their seven-day tables with the
  // result.
  return index >= 0 && index < kDays ? index : 0;
}

void DailyLoginMode::SetBonusIndex(int value) {
  kBonusIndex.Set(value);
}

void DailyLoginMode::SaveBonusTime() {
  StampToday(kClaimDayKey);
  SetBonusIndex((BonusIndex() + 1) % kDays);
}

bool DailyLoginMode::CanPopUp() const {
  // An unavailable calendar gives a negative wait, which fails the first test.
  return GetNextBonusTime() == 0 && SecondsUntilDue(kPopUpTimeKey, kPopUpPeriod) == 0;
}

void DailyLoginMode::SavePopUpTime() {
  StampNow(kPopUpTimeKey);
}

}  // namespace torvane
