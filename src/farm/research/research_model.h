#pragma once

#include <array>
#include <string>

#include "engine/core/enum.h"
#include "frame/singleton.h"

namespace torvane {

TORVANE_ENUM(ResearchType, Green, Blue, Red);

/// A research tree whose items give percentage bonuses. No screen raises them, so the bonuses are 0
/// unless an older save says otherwise.
class ResearchModel : public BaseSingleton<ResearchModel> {
 public:
  static constexpr std::array kGearBuyPrices{99, 999};

  int GetUpgradeItemLevel(int type, int index) const;
  void UpgradeItemLevel(int type, int index);
  /// 0 for an item that does not exist; a level outside the table counts as the nearest in it.
  float GetUpgradePercentage(int type, int index, int level) const;
  int GetUpgradeGears(int type, int index, int level) const;
  /// The item's percentage at its saved level, as a fraction.
  float Bonus(ResearchType type, int index) const;

  bool IsResearchUnlocked() const;
  void SetResearchUnlocked();

  int GetResearchGearCount(ResearchType type) const;
  /// Refuses a result below 0.
  bool ChangeResearchGear(ResearchType type, int count);
  int GetCurrentGearIndex(ResearchType type) const;
  void GearIndexMove(ResearchType type, int step);
  /// Empty beyond the last price.
  std::string Get1GearPrice(ResearchType type, int index) const;
  std::string Get10GearPrice(ResearchType type, int index) const;
};

}  // namespace torvane
