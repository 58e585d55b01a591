#pragma once

#include <vector>

#include "frame/singleton.h"

namespace torvane {

struct BoostManager {
  /// 0 walking speed, 1 working speed, 2 upgrade cost.
  int type = 0;
  /// In percent.
  int boostEffect = 0;
  /// The land it works on, or -1.
  int assignedPos = -1;
  float leftBoostTime = 0;
};

/// Managers who speed up a land or cheapen its upgrades. The game never hires one.
class StoreManagerModel : public BaseSingleton<StoreManagerModel> {
 public:
  float GetWalkingBoostEffect(int layer) const { return Effect(layer, 0); }
  float GetWorkingBoostEffect(int layer) const { return Effect(layer, 1); }
  float GetCostBoostEffect(int layer) const { return Effect(layer, 2); }

  std::vector<BoostManager> storeBoostManagerInUse;

 private:
  float Effect(int layer, int type) const {
    for (const BoostManager& manager : storeBoostManagerInUse) {
      if (manager.assignedPos != layer) continue;
      return manager.type == type && manager.leftBoostTime > 0 ? static_cast<float>(manager.boostEffect) / 100
                                                               : 1;
    }
    return 1;
  }
};

}  // namespace torvane
