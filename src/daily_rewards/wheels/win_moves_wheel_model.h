#pragma once

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// When the out-of-moves wheel may be spun, and when for free.
class WinMovesWheelModel : public BaseSingleton<WinMovesWheelModel> {
 public:
  static constexpr int openLevel = 1;
  static inline AppLocal<Signal<>> actioStatusChanged;

  bool IsValid() const;
  /// Seconds until the next free spin: 0 if it is due, -1 if the last one is not in the past.
  int GetNextSpinTime() const;
  void SaveSpinTime();
  void TimePassOneSeconds();

 private:
  int lastNextTime = -1;
};

}  // namespace torvane
