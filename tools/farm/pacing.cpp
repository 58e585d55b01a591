#include "pacing.h"

#include <algorithm>

#include "farm/tables/table_format.h"

namespace torvane {
namespace {

constexpr int kFarmLevel = 10;
constexpr double kFirstSeeds = 10;
constexpr int kLevelsOfVisit[] = {3, 3, 4};
constexpr double kDay = 86400;
constexpr double kLevelSeconds = 120;
constexpr double kFarmSeconds = 60;
/// The seed reward units that the picks of one level bring.
constexpr double kUnitsPerLevel = 80;
constexpr double kOfflineShare = 0.1;
/// The player buys an upgrade that pays for itself within this many seconds of production: about what half
/// a day away brings.
constexpr double kPatience = 4000;

class Player {
 public:
  explicit Player(const Curves& curves) : curves(curves) {}

  /// Seconds of play, or of absence at the offline rate.
  void Pass(double seconds, double share = 1) {
    seeds += Income() * seconds * share;
    now += seconds;
  }

  void WinLevel(int goldCards) {
    Pass(kLevelSeconds);
    if (level >= kFarmLevel) seeds += std::max(Income(), 1.0) * kUnitsPerLevel;
    cards += goldCards;
    ++level;
  }

  void VisitFarm() {
    if (level < kFarmLevel) return;
    for (double spent = 0; spent < kFarmSeconds; spent += Cycle()) {
      while (OpenLand()) continue;
      while (Upgrade()) continue;
      Pass(Cycle());
    }
  }

  double now = 0;
  int level = 1;
  std::vector<Opening> openings;

 private:
  double Cycle() const { return curves.workSeconds + curves.walkSeconds; }
  int Lands() const { return static_cast<int>(levels.size()); }

  double Income() const {
    double output = 0;
    for (int land = 0; land < Lands(); ++land) output += curves.Output(land, levels[land]);
    return output / Cycle();
  }

  bool OpenLand() {
    const int land = Lands();
    if (land == kLandCount || cards < kLandCardPrices[land]) return false;
    if (waitingSince < 0) waitingSince = now;
    if (seeds < SeedPrice(land)) return false;
    seeds -= SeedPrice(land);
    cards -= kLandCardPrices[land];
    levels.push_back(0);
    openings.push_back({level, now / kDay, (now - waitingSince) / kDay});
    waitingSince = -1;
    return true;
  }

  /// Buys the affordable upgrade that pays back soonest.
  bool Upgrade() {
    int best = -1;
    double bestPayback = kPatience;
    for (int land = 0; land < Lands(); ++land) {
      const int at = levels[land];
      if (at + 1 == kLandLevels || curves.Cost(land, at) > seeds) continue;
      const double payback =
          curves.Cost(land, at) * Cycle() / (curves.Output(land, at + 1) - curves.Output(land, at));
      if (payback >= bestPayback) continue;
      best = land;
      bestPayback = payback;
    }
    if (best < 0) return false;
    seeds -= curves.Cost(best, levels[best]++);
    return true;
  }

  const Curves& curves;
  double seeds = kFirstSeeds;
  int cards = 1;
  std::vector<int> levels;
  /// When the gold cards for the next land were first in hand; negative until then.
  double waitingSince = -1;
};

}  // namespace

std::vector<Opening> SimulatePacing(const Curves& curves, const std::vector<int>& goldCards) {
  Player player(curves);
  const int lastLevel = static_cast<int>(goldCards.size());
  const size_t visitsPerDay = std::size(kLevelsOfVisit);
  for (size_t visit = 0; player.level <= lastLevel; ++visit) {
    player.Pass(static_cast<double>(visit) * kDay / visitsPerDay - player.now, kOfflineShare);
    for (int n = kLevelsOfVisit[visit % visitsPerDay]; n > 0 && player.level <= lastLevel; --n) {
      player.WinLevel(goldCards[player.level - 1]);
    }
    player.VisitFarm();
  }
  return player.openings;
}

}  // namespace torvane
