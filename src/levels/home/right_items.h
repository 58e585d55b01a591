#pragma once

#include "engine/scene/component.h"

namespace torvane {

/// Marks the column of icons at the right edge.
class RightItems : public Component {};

}  // namespace torvane
