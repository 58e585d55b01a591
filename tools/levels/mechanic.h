#pragma once

#include <set>

#include "cardtable/rules/level_data.h"

namespace torvane {

/// In the order in which the levels bring them in.
TORVANE_ENUM(Mechanic, TableJoker, LeftJoker, Lock, SaveSlot, Bandage, UpDown, RunTarget, Vine, Chain,
             BlueCard, Kelp, Leaf, RedBonus, CandyBonus, BlueBonus, MossUpDown, VineUpDown);

using Mechanics = std::set<Mechanic>;

/// The level on which the mechanic first appears, alone.
int FirstLevelOf(Mechanic mechanic);

Mechanics MechanicsOf(const LevelData& level);

}  // namespace torvane
