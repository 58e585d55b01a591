#pragma once

#include <array>
#include "engine/core/app_local.h"

namespace torvane {

class PanelLevel {
 public:
  /// The boosters picked for the coming level: AllFaceUp, ForeseeACard and RemoveBarrier.
  static inline AppLocal<std::array<bool, 3>> isUseLevelTool;
  /// A video has earned it two more hand cards.
  static inline AppLocal<bool> shouldAdd2Cards;
};

}  // namespace torvane
