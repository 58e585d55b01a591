#pragma once

#include "engine/core/app_local.h"

namespace torvane {

class PanelContinue {
 public:
  /// How often this level was continued, and how often by a video.
  static inline AppLocal<int> count;
  static inline AppLocal<int> levelVideoAddCardsTimes;
};

}  // namespace torvane
