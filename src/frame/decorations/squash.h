#pragma once

namespace torvane {

class Node;

/// The jelly wobble with which a main button asks for a tap: 0.85 s, ending at scale 1.
void Squash(Node& button);

}  // namespace torvane
