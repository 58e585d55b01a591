#pragma once

#include "economy/tools/booster_type.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// The road by which rewards grant tools. It keeps a tally of its own and passes every change on to the
/// stock in DataManager, which is the one that the player sees.
class BoosterModel : public BaseSingleton<BoosterModel> {
 public:
  Signal<> OnChangeBoosterType;
  Signal<> actionAddCountOrTime;

  int GetCount(BoosterType type) const;
  /// False if the tally would fall below 0; the stock changes even then.
  bool ChangeCount(BoosterType type, int count, bool isBonus);
  void SetChecked(BoosterType type, bool isChecked);
};

}  // namespace torvane
