#pragma once

#include <array>

#include "engine/core/enum.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

// The members' names are part of saved keys.

/// Eight timed multipliers, then four items that pay seeds once.
TORVANE_ENUM(BOOSTER_TYPE, BOOSTER_2X, BOOSTER_4X, BOOSTER_5X, BOOSTER_10X, BOOSTER_20X, BOOSTER_50X,
             BOOSTER_100X, BOOSTER_500X, BOOSTER_CASH1, BOOSTER_CASH2, BOOSTER_CASH30M, BOOSTER_CASH1H);

TORVANE_ENUM(BOOSTER_TIME, BOOSTER_TIME_5M, BOOSTER_TIME_10M, BOOSTER_TIME_1H, BOOSTER_TIME_4H,
             BOOSTER_TIME_8H, BOOSTER_TIME_12H, BOOSTER_TIME_7D, BOOSTER_TIME_NONE);

inline constexpr int kMultiplierKinds = Index(BOOSTER_TYPE::BOOSTER_CASH1);
inline constexpr int kBoosterDurations = Index(BOOSTER_TIME::BOOSTER_TIME_NONE);

/// The income boosters that the player holds, and one timer for each kind. Timers follow the app clock and
/// run on while the game is closed.
class BoosterDataManager : public BaseSingleton<BoosterDataManager> {
 public:
  /// In coins, by row of the shop.
  static constexpr std::array boosterCosts{70, 390, 2700, 300, 1800, 3000, 500, 2000};
  /// By BOOSTER_TIME.
  static constexpr std::array<int, kBoosterDurations> seconds{300, 600, 3600, 14400, 28800, 43200, 604800};

  Signal<> cashChangeAction;

  int GetBoosterCount(BOOSTER_TYPE type, BOOSTER_TIME time) const;
  /// Refuses a result below 0.
  bool ChangeBooster(BOOSTER_TYPE type, int addCount, BOOSTER_TIME time);

  /// Starts a run of that kind, or lengthens the one that is going.
  void AddBoosterTime(BOOSTER_TYPE type, BOOSTER_TIME time);
  /// In seconds; 0 unless it is running.
  double GetBoosterLeftTime(BOOSTER_TYPE type) const;

  void CleanUp() { cashChangeAction.Clear(); }
};

}  // namespace torvane
