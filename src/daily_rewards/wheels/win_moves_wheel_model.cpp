/*
 * Times the free spin and keeps a record of the spin under way in the saved settings, so that it
 * outlasts the panel and the app. StartSpin writes the record, and either EndSpin or
 * SettleSpinCutShort clears it. A prize of -1 means that there is nothing to settle.
 */
#include "daily_rewards/wheels/win_moves_wheel_model.h"

#include <utility>

#include "daily_rewards/reward_timer.h"
#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "engine/time/date_time.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

constexpr std::string_view kSpinTimeKey = "win_move_spin_time";
constexpr int kFreeSpinPeriod = 2 * kSecondsPerDay;

/// The prize of the spin under way, -1 when none is.
const SavedInt kSpinPrize("win_move_spin_prize", -1);
/// The stamp that the free spin under way replaced; empty when it was paid in coins.
constexpr std::string_view kStampBeforeKey = "win_move_spin_stamp_before";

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

void WinMovesWheelModel::StartSpin(BoosterType prize, bool isFree) {
  // Must come before SaveSpinTime, which overwrites the stamp kept here; giving back a free spin
  // depends on the old one.
  Settings().SetString(kStampBeforeKey, isFree ? Settings().GetString(kSpinTimeKey, "0") : "");
  if (isFree) SaveSpinTime();
  kSpinPrize.Set(Index(prize));
}

void WinMovesWheelModel::EndSpin() {
  kSpinPrize.Set(-1);
}

std::optional<BoosterType> WinMovesWheelModel::SettleSpinCutShort() {
  const int prize = kSpinPrize.Get();
  if (prize < 0) return std::nullopt;
  // Cleared before paying, so that a second call finds no spin and pays nothing.
  EndSpin();
  // A saved number beyond the tools has no counter to pay into.
  if (prize >= kToolCount) return std::nullopt;
  const auto tool = static_cast<BoosterType>(prize);
  if (tool != BoosterType::Add5Cards) {
    LogDebug("A spin cut short pays its {}", EnumName(tool));
    DataManager::ChangeToolCount(tool, 1);
    return tool;
  }
  LogDebug("A spin cut short gives back what it took, for its five cards cannot be dealt any more");
  if (const std::string stamp = Settings().GetString(kStampBeforeKey); !stamp.empty()) {
    Settings().SetString(kSpinTimeKey, stamp);
  } else {
    DataManager::ChangeGoldCount(spinPrice);
  }
  return std::nullopt;
}

void WinMovesWheelModel::TimePassOneSeconds() {
  if (!IsValid()) return;
  const int left = GetNextSpinTime();
  // Raises only on a change: readings of 2, 1, 0, 0 raise three times, so a spin that stays due
  // does not signal every second. A reading of -1 is neither raised nor remembered.
  if (left >= 0 && std::exchange(lastNextTime, left) != left) actioStatusChanged->Raise();
}

}  // namespace torvane
