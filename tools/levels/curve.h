#pragma once

#include "engine/core/random.h"
#include "levels/mechanic.h"
#include "levels/shape.h"

namespace torvane {

/// Up to here even the levels marked hard are easy.
inline constexpr int kLastGentleLevel = 20;
/// A shape does not come back within this many levels.
inline constexpr int kShapeRest = 12;

/// The share of random deals that the bot may win on a level.
struct WinBand {
  float least;
  float most;
};

WinBand WinBandOf(int level);

/// Where an ordinary level's win rate is aimed: a little lower at every level to the last, each level a
/// little off the line for variety.
WinBand OrdinaryAim(int level);

/// What a level is meant to be in the run of levels.
enum class LevelKind { Gentle, Ordinary, Breather, Hard };

/// A breather follows every hard level and brings in every new mechanic.
LevelKind KindOf(int level);

/// What one level is meant to be, before any card is dealt.
struct LevelPlan {
  int number = 0;
  /// Best first: the later ones are for when the mechanics do not work out on it.
  std::vector<const Shape*> shapes;
  int cardCount = 0;
  Mechanics mechanics;
  /// The level brings in a new mechanic, which must be in plain view.
  bool introduces = false;
  float winRate = 0;
};

/// Plans the levels in order, each in view of those before it.
class Curve {
 public:
  Curve(const std::vector<Shape>& shapes, std::uint64_t seed);

  LevelPlan PlanNext();
  /// Tells which of the planned shapes the level got.
  void Use(const Shape& shape);

 private:
  Mechanics ChooseMechanics(int level);
  std::vector<const Shape*> RankShapes(const LevelPlan& plan);

  const std::vector<Shape>& shapes;
  RandomSource random;
  std::vector<const Shape*> history;
  std::vector<int> lastSeen;
};

}  // namespace torvane
