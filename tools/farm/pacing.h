#pragma once

#include <string>
#include <vector>

#include "curves.h"

namespace torvane {

/// When the simulated player opened a land.
struct Opening {
  /// The highest level reached by then.
  int level = 0;
  double day = 0;
  /// The days spent with enough gold cards but too few seeds.
  double seedWait = 0;
};

/// Plays a player who passes ten levels and visits the farm three times a day, and never uses a booster
/// or a video. `goldCards` has what each level gives. Gives the lands opened by the last level.
std::vector<Opening> SimulatePacing(const Curves& curves, const std::vector<int>& goldCards);

/// An SVG chart of the openings.
std::string PlotPacing(const std::vector<Opening>& openings);

}  // namespace torvane
