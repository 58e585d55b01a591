#pragma once

#include "economy/tools/booster_type.h"

namespace torvane {

class Graphic;
class Node;

/// Darkens a graphic whose button is resting, or turns it white again.
void Dim(Graphic& graphic, bool dimmed);

/// Plays the bursts on and below a node from their start.
void ReplayEffect(Node& effect);

/// The success popup for one tool or undo.
void ShowToolReward(BoosterType tool);

}  // namespace torvane
