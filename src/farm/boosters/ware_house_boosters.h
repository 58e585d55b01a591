#pragma once

#include "engine/core/app_local.h"

namespace torvane {

class WareHouseBoosters {
 public:
  /// What the running boosters and the rain multiply the farm's income by.
  static inline AppLocal<float> totalTimes{[] { return 1.0f; }};
};

}  // namespace torvane
