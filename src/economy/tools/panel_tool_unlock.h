#pragma once

#include "engine/core/app_local.h"

namespace torvane {

class PanelToolUnLock {
 public:
  /// Set before the panel is entered.
  static inline AppLocal<int> toolIndex;
  /// Claiming the tool points the tool bar's arrow at it.
  static inline AppLocal<bool> showTip;
};

}  // namespace torvane
