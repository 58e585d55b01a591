#pragma once

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// The older login calendar. It goes by the device's clock and has a claim date of its own, but shares its
/// day with DailyLoginMode: a claim in either moves both on.
class DailyLoginModel : public BaseSingleton<DailyLoginModel> {
 public:
  static constexpr int openLevel = 6;
  static inline AppLocal<Signal<>> actioStatusChanged;

  bool IsValid() const;
  /// Seconds until the next reward: 0 if it is due, negative while the calendar is unavailable.
  int GetNextBonusTime() const;
  /// The day of the next reward, from 0.
  int BonusIndex() const;
  void SetBonusIndex(int value);
  /// Records today's claim and moves on to the next day.
  void SaveBonusTime();
  /// Raises `actioStatusChanged` if the wait has changed since the last call.
  void TimePassOneSeconds();

 private:
  int lastNextTime = -1;
};

}  // namespace torvane
