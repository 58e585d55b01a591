/*
 * Keeps the lives as saved values and gives one back for every 1800 seconds of a running period.
 * SubtracALife starts the period, GrantWholePeriods moves its saved start on, and AddLives ends it
 * when the lives are full. passedSeconds follows the period in memory, so TimePassOneSeconds needs
 * no clock; the constructor catches up from the saved start.
 */
#include "economy/lives/lives_model.h"

#include <algorithm>

#include "frame/state/saved_int.h"
#include "frame/utility.h"

namespace torvane {
namespace {

const SavedInt kMaxLives("max_lives", 5);
const SavedInt kCurrentLives("current_lives");
const SavedInt kBonusLives("bonus_lives");
/// When the running period of regeneration began; never while the lives are full.
constexpr std::string_view kLastUsedKey = "lives_last_used_time";
constexpr std::string_view kUnlimitedEndKey = "lives_unlimited_end_time";

}  // namespace

LivesModel::LivesModel() {
  SetMaxLives(kMaxLives.Get());
  const DateTime periodStart(GetLivesLastUsedTime());
  // A default DateTime marks that no period runs, which means full lives, so the saved count is
  // not consulted.
  if (periodStart == DateTime()) {
    SetCurrentLives(maxLives);
    return;
  }
  SetCurrentLives(kCurrentLives.Get());
  // A clock that was turned back stops the count until the next life is spent.
  if (Utility::Now() <= periodStart) return;
  passedSeconds = Utility::GetPassedTime(kLastUsedKey);
  GrantWholePeriods();
}

void LivesModel::SetMaxLives(int value) {
  maxLives = value;
  kMaxLives.Set(value);
}

void LivesModel::SetCurrentLives(int value) {
  currentLives = value;
  kCurrentLives.Set(value);
}

int LivesModel::BonusLives() const {
  return kBonusLives.Get();
}

void LivesModel::SetBonusLives(int value) {
  kBonusLives.Set(value);
}

void LivesModel::AddLives(int lives) {
  // The cap drops any excess: 4 lives plus 3 with a maximum of 5 gives 5.
  SetCurrentLives(std::min(SaturatingAdd(currentLives, lives), maxLives));
  if (currentLives < maxLives) return;
  Utility::SaveTime(kLastUsedKey, DateTime());
  passedSeconds = kStopped;
}

void LivesModel::AddMaxLives() {
  if (maxLives >= maxLivesLimited) return;
  SetMaxLives(maxLives + 1);
  SetCurrentLives(maxLives);
}

bool LivesModel::SubtracALife() {
  if (currentLives <= 0 || GetUnlimitedLeftTime() > 0) return false;
  SetCurrentLives(currentLives - 1);
  // A period already running goes on, so spending a second life does not delay the return of the
  // first.
  if (passedSeconds == kStopped) {
    passedSeconds = 0;
    Utility::SaveTime(kLastUsedKey, Utility::Now());
  }
  return true;
}

int LivesModel::GetUnlimitedLeftTime() const {
  return Utility::GetLeftTime(kUnlimitedEndKey);
}

void LivesModel::AddUnlimitedLivesTime(int seconds) {
  Utility::ExtendTime(kUnlimitedEndKey, seconds);
}

void LivesModel::TimePassOneSeconds() {
  if (currentLives >= maxLives || passedSeconds == kStopped) return;
  ++passedSeconds;
  GrantWholePeriods();
}

void LivesModel::GrantWholePeriods() {
  const int periods = passedSeconds / kSecondsPerLife;
  if (periods == 0) return;
  // After 4000 seconds, 2 periods have passed: the start moves on by 3600, and 400 seconds stay
  // counted toward the next life. Both must be updated before AddLives, which clears the start and
  // stops the count when the lives are full.
  Utility::SaveTime(kLastUsedKey, DateTime(GetLivesLastUsedTime()).AddSeconds(periods * kSecondsPerLife));
  passedSeconds %= kSecondsPerLife;
  AddLives(periods);
}

std::int64_t LivesModel::GetLivesLastUsedTime() const {
  return Utility::GetTime(kLastUsedKey);
}

std::int64_t LivesModel::GetUnlimitedEndTime() const {
  return Utility::GetTime(kUnlimitedEndKey);
}

}  // namespace torvane
