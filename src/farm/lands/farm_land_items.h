#pragma once

#include <vector>

#include "farm/big_num.h"
#include "frame/singleton.h"

namespace torvane {

class FarmLand;

/// Holds the lands of the farm tab, sums their output and offers what they made while the game was closed.
class FarmLandItems : public MonoSingleton<FarmLandItems> {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  /// Per cycle, of all opened lands; 0 until the lands are made, half a second after launch.
  BigNum GetTotalOutPut() const;
  /// Opens the offline seeds panel if there is anything to offer, and clears shouldShowIdleSeed.
  void ShowIdleSeed();
  void CheckIdle();
  void InitLands();

  std::vector<Ref<FarmLand>> farmLands;
  bool shouldShowIdleSeed = false;

 private:
  void NetworkTimeGot();

  std::vector<Ref<Node>> createPoses;
};

/// The farm's income per second, before any booster; 0 without a farm.
BigNum FarmIncome();
/// The unit of every seed reward in the game: a second of the farm's income, and at least 1.
BigNum SeedRewardUnit();

}  // namespace torvane
