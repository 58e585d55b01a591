#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace torvane {

struct ReachableButton {
  Button* button;
  /// A pixel at which a tap reaches it: its centre, unless that is covered.
  Vec2 pixel;

  bool IsCalled(std::string_view name) const;
};

/// The buttons that a tap would reach now, back to front.
std::vector<ReachableButton> ReachableButtons();

}  // namespace torvane
