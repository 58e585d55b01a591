#pragma once

#include "levels/simulation.h"

namespace torvane {

inline constexpr int kStreakLevel = 3;
inline constexpr int kSaveSlotLevel = 17;
inline constexpr int kRunTargetLevel = 34;

/// The moves that the level's lesson leads the player through on a board of `cardCount`; none without one.
std::vector<Move> LessonMoves(int level, int cardCount);

/// Changes the few values of `deal` that the level's lesson depends on.
void PrepareLesson(int level, Deal& deal, RandomSource& random);

/// Plays the level's lesson. False if the deal does not teach it.
bool PlayLesson(int level, Position& position);

}  // namespace torvane
