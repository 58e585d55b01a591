/*
 * Stores the jackpot's free plays, likes and previous winner in the saved settings, and holds the
 * state of the current drop in memory. Changes to the plays, the winner and the drop state are
 * saved or set first and signalled afterwards, so listeners read the new values. The refill runs
 * on the shared reward timer, while the like cooldown and the winner's time are kept as separate
 * clock parts and turned back into a span when read.
 */
#include "daily_rewards/jackpot/jackpot_modle.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "daily_rewards/reward_timer.h"
#include "engine/app.h"
#include "engine/storage/settings_store.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"
#include "localization/phrase.h"

namespace torvane {
namespace {

const SavedInt kFreeTimes("JackpotFreeTimes");
const SavedInt kFirstPlay("FirstPlayJackpot");
const SavedInt kLastPaidSlot("JackpotBonusType");
const SavedInt kDropCount("JackpotDropCount");
const SavedInt kLikes("JackpotGoodCount");
const SavedInt kWinnerIsDrawn("isChangeInformation");
// The default of -1 marks that no winner was ever drawn, since 0 is a valid icon.
const SavedInt kWinnerIcon("JackpotPreviousWinnerIcon", -1);
constexpr std::string_view kWinnerNameKey = "JackpotPreviousWinnerName";
constexpr std::string_view kRefillTimeKey = "Jackpot_leftTime";

// The parts of two moments. One that is missing reads as that part of now.
constexpr std::string_view kLikeDayKey = "JackpotGoodTimeYear";
constexpr std::string_view kLikeHourKey = "JackpotGoodTimeHour";
constexpr std::string_view kLikeMinuteKey = "JackpotGoodTimeMinute";
constexpr std::string_view kLikeSecondKey = "JackpotGoodTimeSecond";
constexpr std::string_view kWinnerHourKey = "JackpotWinnerTimeHour";
constexpr std::string_view kWinnerMinuteKey = "JackpotWinnerTimeMinute";

constexpr int kRefillPeriod = 2 * kSecondsPerDay;
constexpr int kFirstFreePlays = 2;
constexpr int kMinutesPerHour = 60;
constexpr int kMostMinutesBack = 4;

/// How far the saved part is ahead of the present one.
std::int64_t Ahead(std::string_view key, int present) {
  return std::int64_t{Settings().GetInt(key, present)} - present;
}

}  // namespace

// More than a query: the first call after enough levels are open also grants the opening free
// plays.
bool JackpotModle::IsValid() {
  if (LevelDataManager::Instance().OpenLevelsCount() < validLevelCount) return false;
  if (GetFirstPlay()) {
    // Added without raising OnChangeFreeTimes. A listener such as JackpotItem calls IsValid again,
    // and would do so before the flag below is cleared.
    kFreeTimes.Add(kFirstFreePlays);
    SetFirstPlay(false);
  }
  return true;
}

bool JackpotModle::GetFirstPlay() const {
  // Zero counts as a first play as well; only the -1 saved by SetFirstPlay(false) ends it.
  return kFirstPlay.Get() >= 0;
}

void JackpotModle::SetFirstPlay(bool isFirst) {
  kFirstPlay.Set(isFirst ? 1 : -1);
}

int JackpotModle::GetFreeCount() const {
  return kFreeTimes.Get();
}

void JackpotModle::ChangeFreeCount(int count) {
  // Stays between 0 and the largest int: taking 1 from 0 leaves 0. The signal goes out even if the
  // number is the same.
  kFreeTimes.Set(std::max(SaturatingAdd(GetFreeCount(), count), 0));
  OnChangeFreeTimes.Raise();
}

int JackpotModle::GetNextJackpotTime() {
  return IsValid() ? SecondsUntilDue(kRefillTimeKey, kRefillPeriod) : kUnavailable;
}

void JackpotModle::ChangeJackpotTime() {
  StampNow(kRefillTimeKey);
}

void JackpotModle::TimePassOneSeconds() {
  const int left = GetNextJackpotTime();
  // Raises once for each new value, however often this is called within a second. A negative time
  // leaves lastNextTime as it was.
  if (left >= 0 && std::exchange(lastNextTime, left) != left) OnPassOneSecond.Raise();
}

void JackpotModle::SetJackpotType(JackpotType value) {
  jackpotType = value;
  OnChnageJackpotType.Raise();
}

BonusType JackpotModle::GetJackpotBonusType() const {
  return static_cast<BonusType>(kLastPaidSlot.Get());
}

void JackpotModle::ChangeJackpotBonusType(BonusType paid) {
  kLastPaidSlot.Set(Index(paid));
}

int JackpotModle::GetJackpotDropCount() const {
  return kDropCount.Get();
}

void JackpotModle::SetJackpotDropCount(int count) {
  kDropCount.Set(std::max(SaturatingAdd(GetJackpotDropCount(), count), 0));
}

int JackpotModle::GetJackpotGoodCount() const {
  return kLikes.Get();
}

void JackpotModle::ChangeJackpotGoodCount(int value) {
  // Stops at the full meter: 4 and 1 make 5, and 5 and 1 still make 5.
  kLikes.Set(std::min(SaturatingAdd(kLikes.Get(), value), JackpotFulllGoodCount));
}

void JackpotModle::SetJackpotGoodCount(int value) {
  kLikes.Set(value);
}

void JackpotModle::ChangeJacpotGoodTime(int value) {
  const DateTime now = Utility::Now();
  Settings().SetInt(kLikeDayKey, now.DayOfYear());
  Settings().SetInt(kLikeHourKey, now.Hour());
  Settings().SetInt(kLikeMinuteKey, now.Minute());
  // The whole cooldown goes into the seconds part, which may far exceed 59: 3 hours from second 20
  // saves 10820. GetJackpotGoodTime sums the parts, so nothing needs to be carried over.
  Settings().SetInt(kLikeSecondKey, now.Second() + value * kSecondsPerHour);
}

int JackpotModle::GetJackpotGoodTime() const {
  const DateTime now = Utility::Now();
  // Example for the turn of the year: day 364 read on day 2 gives 362. Going back 2 days reaches
  // the last day of the old year, 365, and 362 - 365 = -3, the three days that have passed.
  std::int64_t days = Ahead(kLikeDayKey, now.DayOfYear());
  // No year is saved, so a day that is still to come was last year's.
  if (days > 0) days -= now.AddDays(-now.DayOfYear()).DayOfYear();
  // Stamped at 22:50:10 for 3 hours, the seconds part is 10810. At 23:50:10 the hours give -3600
  // and the seconds 10800, so 7200 are left. With nothing saved every part is 0, and a like is
  // allowed at once.
  const std::int64_t left = days * kSecondsPerDay + Ahead(kLikeHourKey, now.Hour()) * kSecondsPerHour +
                            Ahead(kLikeMinuteKey, now.Minute()) * kSecondsPerMinute +
                            Ahead(kLikeSecondKey, now.Second());
  return static_cast<int>(left);
}

bool JackpotModle::GetChangeInformation() const {
  return kWinnerIsDrawn.Get() > 0;
}

void JackpotModle::ChangeInformation(bool isChangeInformation) {
  kWinnerIsDrawn.SetFlag(isChangeInformation);
}

void JackpotModle::ChangeJackpotPreviousWinner(int value, std::string_view name) {
  kWinnerIcon.Set(value);
  Settings().SetString(kWinnerNameKey, std::string(name));
  OnChangeJackpotWinnerInformation.Raise();
}

int JackpotModle::GetJackpotWinnerIcon() const {
  return kWinnerIcon.Get();
}

std::string JackpotModle::GetJackpotWinnerName() const {
  return Settings().GetString(kWinnerNameKey);
}

void JackpotModle::SetJackpotWinnerTime() {
  const DateTime now = Utility::Now();
  Settings().SetInt(kWinnerHourKey, now.Hour());
  // Takes off 1 to 4 minutes and may go below zero, such as 2 - 4 = -2. The reader adds this to
  // the hours as plain minutes, so it still works out.
  Settings().SetInt(kWinnerMinuteKey, now.Minute() - RandomRange(1, kMostMinutesBack + 1));
}

std::string JackpotModle::GetJackpotWinnerTime() const {
  const DateTime now = Utility::Now();
  // Saved as hour 14, minute 57 and read at 15:02, this is -60 + 57 - 2 = -5, shown as 5. With
  // nothing saved it comes to 1 minute.
  const std::int64_t minutes = std::abs(Ahead(kWinnerHourKey, now.Hour()) * kMinutesPerHour +
                                        Settings().GetInt(kWinnerMinuteKey, now.Minute() - 1) - now.Minute());
  // Hours are rounded down: 135 minutes read as 2 hours.
  return minutes >= kMinutesPerHour ? Phrase("jackpot_won_hours_ago", minutes / kMinutesPerHour)
                                    : Phrase("jackpot_won_minutes_ago", minutes);
}

}  // namespace torvane
