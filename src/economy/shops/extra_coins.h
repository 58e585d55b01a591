#pragma once

#include "engine/core/app_local.h"

namespace torvane {

class ExtraCoins {
 public:
  /// The share by which the coin shop's amounts are raised at present.
  static inline AppLocal<float> extraCoins;
};

}  // namespace torvane
