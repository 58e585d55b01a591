#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "farm/big_num.h"
#include "farm/tables/table_format.h"
#include "frame/singleton.h"

namespace torvane {

/// One land at one level.
struct StoreLevelData {
  /// Seconds for a clerk to fill a basket and carry it away.
  BigNum GetTotalTime(int layer) const;
  /// What the land yields in one cycle.
  BigNum GetTotal(int layer) const;

  /// The cost of the upgrade from this level.
  BigNum openCash;
  BigNum clerkCount;
  BigNum walkingSpeed;
  BigNum workingSpeed;
  BigNum clerkCapacity;
  BigNum totalExtraction;
};

/// Everything about the thirty lands that does not concern the screen.
class FarmLandModel : public BaseSingleton<FarmLandModel> {
 public:
  /// Levels run from 0 to one below this; the player sees them counted from 1.
  static constexpr int MAX_LEVEL = kLandLevels;
  static constexpr int kLastLevel = MAX_LEVEL - 1;
  static inline AppLocal<int> prestigeTime{[] { return 1; }};

  struct Quote {
    int steps = 0;
    BigNum cost;
  };

  Signal<> unlockChangeAction;

  /// Dormant: takes the production factor from the prestige level.
  void Init();

  bool IsOpened(int index) const;
  void SetOpened(int index);
  /// One more than the lands opened: the last of them is the one for sale.
  int UnlockCount() const;
  void SetUnlockCount(int value);
  int GetLevel(int index) const;
  void SetLevel(int index, int level);
  /// The seeds that wait on the land for the sickle.
  BigNum GetCashSaved(int index) const;
  /// Refuses a result below 0.
  bool ChangeCashSaved(int index, BigNum count);

  std::string_view GetOpenCashString(int index) const { return kLandSeedPrices.at(index); }
  int GetOpenPick(int index) const { return kLandCardPrices.at(index); }
  /// Whether that balance pays the land's seed price: up to less than one seed short, never more.
  bool CanPayOpen(int index, const BigNum& balance) const {
    return BigNum(GetOpenCashString(index)) <= balance;
  }
  BigNum GetUpgradeCash(int layer, int level) const;
  /// The most upgrades from `start` whose cost stays strictly below `cashLeft`.
  Quote GetMaxSpendCash(int layer, int start, BigNum cashLeft) const;

  /// These two give -1 from the last bonus level on.
  int GetThisBonusStartLevel(int level) const;
  int GetNextBonusLevel(int level) const;
  /// For the bonus levels above `startLevel`, up to and including `endlevel`.
  int GetBonusCoinsCount(int startLevel, int endlevel) const;

  StoreLevelData GetLevelData(int layer, int level) const;
  float GetTotalTime(int index) const;
  BigNum GetTotalOutput(int index) const;
};

}  // namespace torvane
