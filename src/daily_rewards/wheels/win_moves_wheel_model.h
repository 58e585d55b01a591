#pragma once

#include <optional>
#include <string>

#include "economy/tools/booster_type.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// When the out-of-moves wheel may be spun, and when for free.
class WinMovesWheelModel : public BaseSingleton<WinMovesWheelModel> {
 public:
  static constexpr int openLevel = 1;
  static constexpr int spinPrice = 70;
  static inline AppLocal<Signal<>> actioStatusChanged;

  bool IsValid() const;
  /// Seconds until the next free spin: 0 if it is due, -1 if the last one is not in the past.
  int GetNextSpinTime() const;
  void SaveSpinTime();
  void TimePassOneSeconds();

  /// A spin under way is saved with its prize, Add5Cards for five more cards, and with what it took: the
  /// free spin's stamp as it was before, or else the coins. So one that the player leaves, or the app ends,
  /// before it stops can still be settled.
  void StartSpin(BoosterType prize, bool isFree);
  /// The spin has stopped and pays in the panel.
  void EndSpin();
  /// Settles a spin cut short: pays its tool and gives it, or, since the five cards cannot be dealt any
  /// more, gives back what it took. Nothing when no spin is under way.
  std::optional<BoosterType> SettleSpinCutShort();

 private:
  int lastNextTime = -1;
};

}  // namespace torvane
