#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace torvane {

class Session;

struct ReachableButton {
  Button* button;
  /// A pixel at which a tap reaches it: its centre, unless that is covered.
  Vec2 pixel;

  bool IsCalled(std::string_view name) const;
};

/// The buttons that a tap would reach now, back to front.
std::vector<ReachableButton> ReachableButtons();

/// Taps the reachable button of that name, if there is one.
bool TapButton(Session& session, std::string_view name);

/// The open panel that lies in front, or null.
const Node* FrontPanel();

}  // namespace torvane
