#pragma once

#include "engine/core/enum.h"

namespace torvane {

/// What the timed level task counts. It is saved by name.
TORVANE_ENUM(TaskType, CardJ, CardQ, CardK, CardA, CardSpade, CardHeart, CardClub, CardDiamond, PlayCount,
             WinCount, SeedCount);

}  // namespace torvane
