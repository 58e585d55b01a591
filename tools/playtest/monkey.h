#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace torvane {

/// Teaches the monkey about things that are not buttons; define one at namespace scope.
struct MonkeyAid {
  /// `targets` gives the pixels at which a tap can do something now. `check` throws an Error when the
  /// game is in a state that must not exist.
  MonkeyAid(std::vector<Vec2> (*targets)(), void (*check)());
};

}  // namespace torvane
