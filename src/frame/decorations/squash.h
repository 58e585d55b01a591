#pragma once

#include "engine/animation/ease.h"

namespace torvane {

class Node;

/// The jelly wobble with which a main button asks for a tap: 0.85 s, ending at scale 1. A decoration's
/// motion, which is drawn at a lower rate.
void Squash(Node& button);

/// A tick comes down from three times its size and shudders.
void Stamp(Node& mark, Ease ease);

}  // namespace torvane
