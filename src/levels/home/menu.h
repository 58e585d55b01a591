#pragma once

#include "engine/core/enum.h"
#include "frame/singleton.h"

namespace torvane {

TORVANE_ENUM(LevelNextAction, NoAction, PopUpPlayPanel);

class Menu : public MonoSingleton<Menu> {
 public:
  /// What the home screen does once none of its pop-ups is due.
  static inline AppLocal<LevelNextAction> nextAction;
};

}  // namespace torvane
