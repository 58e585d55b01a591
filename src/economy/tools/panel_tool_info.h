#pragma once

#include "engine/core/app_local.h"

namespace torvane {

class PanelToolInfo {
 public:
  /// Set before the panel is entered.
  static inline AppLocal<int> toolIndex;
};

}  // namespace torvane
