#pragma once

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// When the free wheel of boosters may be spun: once on each date of the app clock.
class DailyBoosterWheelModel : public BaseSingleton<DailyBoosterWheelModel> {
 public:
  static constexpr int openLevel = 115;
  static inline AppLocal<Signal<>> actionStatusChanged;

  bool IsValid() const;
  /// Seconds until the next spin: 0 if it is due, negative while the wheel is unavailable.
  int GetNextSpinTime() const;
  void SaveSpinTime();
  void TimePassOneSeconds();

 private:
  int lastNextTime = -1;
};

}  // namespace torvane
