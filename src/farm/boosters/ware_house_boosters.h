#pragma once

#include <vector>

#include "farm/big_num.h"
#include "farm/boosters/booster_data_manager.h"

namespace torvane {

class Label;

/// Works out the farm's income multiplier once a second, and shows it with the running boosters.
class WareHouseBoosters : public Component {
 public:
  static constexpr std::array<int, kMultiplierKinds> boosterTimes{2, 4, 5, 10, 20, 50, 100, 500};
  /// The running boosters add up, and the rain doubles their sum.
  static inline AppLocal<float> totalTimes{[] { return 1.0f; }};

  /// "x6"
  static std::string TotalTimesText();
  /// The income over that many seconds from now, as the present boosters would make it.
  static BigNum GetIdleCashByTime(float timePassed, int cashType, int building);

  void Bind(Binder& bind) override;
  void OnWake() override;

  void RefreshContent();
  void OnButtonBoosterTaped();

 private:
  Ref<Node> rectTransform;
  std::vector<Ref<Node>> boosterItems;
  Ref<Label> textTotalTimes;
};

}  // namespace torvane
