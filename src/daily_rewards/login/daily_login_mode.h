#pragma once

#include "frame/singleton.h"

namespace torvane {

/// The seven-day login calendar: which day is next, and when. Its days are those of the app clock.
class DailyLoginMode : public BaseSingleton<DailyLoginMode> {
 public:
  static constexpr int openLevel = 8;
  static constexpr int kDays = 7;

  bool IsValid() const;
  /// Seconds until the next reward: 0 if it is due, negative while the calendar is unavailable.
  int GetNextBonusTime() const;
  /// The day of the next reward, from 0. The older calendar counts in the same place.
  int BonusIndex() const;
  void SetBonusIndex(int value);
  /// Records today's claim and moves on to the next day.
  void SaveBonusTime();

  /// Whether the home screen should open the calendar by itself.
  bool CanPopUp() const;
  void SavePopUpTime();
};

}  // namespace torvane
